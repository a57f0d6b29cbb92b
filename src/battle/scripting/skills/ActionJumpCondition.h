#pragma once
// How an attack chain goes on after a step; set in the editor, evaluated by nothing yet.
namespace Wexlo {

enum class ACTION_TODO { jumpTo = 0, toEnd = 1 };
enum class ACTION_CONDITION { hitTarget = 0, distance = 1 };

class ActionJumpCondition {
public:
    int _targetAttack = 0;  // step to jump to
    ACTION_TODO _actionTodo = ACTION_TODO::jumpTo;
    ACTION_CONDITION _actionConditions = ACTION_CONDITION::hitTarget;
    int _param1 = 0;
    float _param2 = 0;
};

}  // namespace Wexlo
