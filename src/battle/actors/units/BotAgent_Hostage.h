#pragma once
// The hostage: walks its route; at a pausing way point it surrenders, turns to the player and calls
// a free kidnapper to its kidnap position. Once seized a countdown runs over its bar: the
// kidnapper's death frees it (it walks on), the countdown's end has it murdered.
#include <string>

#include "battle/actors/units/BotAgent.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class BotAgent_Kidnap;
class RoundIndicator;

class BotAgent_Hostage : public BotAgent {
public:
    enum class HostageState {
        None = 0,
        EnterWayPoint = 1,
        UpdateRotateTowards = 2,
        NotifyKidnapper = 3,
        WaitKidnapReachAttackPos = 4,
        WaitTimeOrKidnapperBeKilled = 5,
        LeaveWayPoint = 6,
    };

    void Awake() override;
    void OnBorn() override;
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* point, const Options& options) override;
    void OnDie(bool isSuicide) override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // Counts as the objectives' kill, then the hostage dies by its own hand; nothing once dead.
    void Murdered();
    void OnDeadTimerFinished();
    void OnKidnapperDied(engine::SceneObject* go);
    void CancelDeadTimer();
    void SwitchNextState(HostageState s) { curHostageState = s; }
    bool IsTimeOver() const;

    // --- state ---
    float duration = 10;  // seconds from the surrender to the seizure
    float rotationEpsilon = 0.5f;  // not read
    float maxLookAtRotationDelta = 5;  // degrees a frame
    std::string kidnapAttackPosName = "KidnapAttackPos";
    bool isKidnapDied = true;  // no living kidnapper bound
    HostageState curHostageState = HostageState::None;
    float stageDurationTime = 0, stageStartTime = 0;  // not used
    float startTime = 0;  // game time of the surrender
    std::string routeName, attackPosName;  // not used
    engine::Ref<engine::SceneObject> routeObject, attackPosObject;  // not used
    engine::Ref<AIAttackPosition> kidnapAttackPos;
    engine::Ref<Pawn> kidnapperPawn;
    engine::Ref<BotAgent_Kidnap> kidnapperAgent;
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Ref<RoundIndicator> _indicator;

private:
    void StartDeadTimer(float seconds);
    void KidnapperMoveOn();
    // The bound kidnapper is gone: told dead, or its pawn no longer alive (one that falls with a
    // death animation never tells).
    bool KidnapperDead() const;
    void Unbind();
    void Step();
    void Trace(const std::string& what) const;

    int _deadTimerHandler = 0;  // the ring's handler id; 0 when none is added
};
