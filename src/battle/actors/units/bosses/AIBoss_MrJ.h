#pragma once
// A soldier boss that escapes along a route once its health falls low (BossEscapeTimer).
#include "battle/actors/units/BotAgent.h"

class AIBoss_MrJ : public BotAgent {
public:
    enum class BehaviorTreeGroup { Default = 0, Escape = 1 };

    void OnBorn() override;
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* wayPoint, const Options& options) override;
    void OnDie(bool isSuicide) override;
    // Once: the escape tree runs to the escape point along the escape path.
    void Escape();
    void MakeAllBotsDie();

    BehaviorTreeGroup _currentGroupType = BehaviorTreeGroup::Default;
    engine::Ref<engine::SceneObject> _escapeWayPoint, _escapePath;
};
