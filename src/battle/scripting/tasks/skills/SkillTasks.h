#pragma once
// Skill use from the trees: wait then use a skill against the player's cover, cast a skill by id,
// by list index, or at random (bosses). A cast answers its total duration, which the task waits out.
#include "battle/scripting/tasks/HTaskBases.h"

class Pawn;

enum class UseSkillType { None = 0, Grenade = 1, Cure = 2, Rocket = 3, Engineer = 4, Poison = 5, LightBall = 6,
                          PoisonWater = 7, DoubleRocket = 8 };
enum class WaitTimeType { None = 0, FirstUseSkill = 1 };
enum class UseSkillState { None = 0, WaitStart = 1, UseSkill = 2, SkillUpdate = 3, Finish = 4 };
enum class EUseSkillState { None = 0, WaitStart = 1, UseSkill = 2, SkillUpdate = 3, Finish = 4 };

class WaitUseSkill : public HAction {
public:
    float duration = 3;  // replaced at start by the wait
    UseSkillType skillType = UseSkillType::None;
    WaitTimeType waitTimeType = WaitTimeType::None;
    engine::Shared<engine::Ref<engine::SceneObject>> targetBunker;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { _currentUseSkillState = UseSkillState::None; }
    // The skill kind the unit's own skill type stands for.
    static UseSkillType FromSkillType(int skillType);
    // The cover to throw at: the tree's, else the local player's current one.
    engine::SceneObject* TargetCover() const;

    float startTime = 0;
    UseSkillState _currentUseSkillState = UseSkillState::None;
    UseSkillType _currentSkillType = UseSkillType::None;
    float _currentStateStartTime = 0;
    float _currentStateDuration = 0;
    float _totalDeltaTime = 0;  // summed frame times; the run gives up past 6 s

private:
    void ChangeState(UseSkillState state, float stateDuration);
    engine::TaskStatus UseSkillStep();
};

class CastSkill : public HCanInterruptAction {
public:
    float checkRange = 2;  // its square is the limit, in metres
    float checkInterval = 0.5f;
    bool isCheckRange = false;
    int skillId = 0;
    float duration = 1;  // the cast's duration replaces it
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float startTime = 0;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Pawn> targetPawn;
    float lastCheckTime = 0;
    bool isAttacking = false;
    bool needCheckRange = true;  // cleared for good once the node cast at the player

private:
    bool OutOfRange();
};

class UseSkillByIndex : public HCanInterruptAction {
public:
    engine::Shared<int> skillIndex{0};
    engine::Shared<float> preDuration{0};
    engine::Shared<float> postDuration{0};
    bool OnlyReportFailureOnOutofRange = false;
    void Serialize(engine::Fields& f) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    EUseSkillState curState = EUseSkillState::None;
    float stateStartTime = 0;
    float stateDuration = 0;
    float skillDuration = 0;
    bool isRunningSkill = false;
};

class UseSkillByRandom : public HCanInterruptAction_Boss {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    int skillID = -1;
    float _duration = 0;
    float startTime = 0;
    bool canInterrupt = false;
};

// The object of the local player's current cover; none without a player or a cover.
engine::SceneObject* PlayerCoverObject();
