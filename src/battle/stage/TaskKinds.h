#pragma once
// The objective kinds besides the target kill and the player's death: each counts one kind of
// battle report (or reads the battle's state) and says when it is complete.
#include <vector>

#include "battle/stage/Task.h"
#include "engine/core/Object.h"

class Pawn;
class ActionController;
class PVEUIManager;

// Type 1: every wave spawned and no enemy left alive.
class TaskKillAll : public Task {
public:
    bool IsComplete() override;
    void Register() override;
    engine::Ref<Pawn> lastKilled;

private:
    void OnKill(TaskEventData* record);
};

// Type 2: the run took at most `param1` seconds; incomplete until the run has ended.
class TaskTimeLimit : public Task {
public:
    bool IsComplete() override;
    void Register() override;
    float _startTime = 0, _endTime = 0;  // game time; the end 0 until the run ends

private:
    void OnStart(TaskEventData* record);
    void OnEnd(TaskEventData* record);
};

// Type 4: the battle's longest kill combo reached `param1`.
class TaskCombo : public Task {
public:
    bool IsComplete() override;
};

// Type 5: `param1` head kills, of units tagged `param2` when it is above 0.
class TaskHeadshot : public Task {
public:
    bool IsComplete() override;
    void Register() override;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnShoothead(TaskEventData* record);
};

// Types 7, 8, 9, 11 and the plane: `param1` uses of one skill kind by the player.
class TaskUseSkillKind : public Task {
public:
    explicit TaskUseSkillKind(int skillType, bool localPlayerOnly = false)
        : _skillType(skillType), _localPlayerOnly(localPlayerOnly) {}
    bool IsComplete() override { return _count >= Param1(); }
    void Register() override;

private:
    void OnUseSkill(TaskEventData* record);
    int _skillType;
    bool _localPlayerOnly;  // the medkit counts the local player's agent, the rest any AIPlayer
};
class TaskUseGrenade : public TaskUseSkillKind {
public:
    TaskUseGrenade() : TaskUseSkillKind(1) {}
};
class TaskUseMedkit : public TaskUseSkillKind {
public:
    TaskUseMedkit() : TaskUseSkillKind(2, true) {}
};
class TaskUseRPG : public TaskUseSkillKind {
public:
    TaskUseRPG() : TaskUseSkillKind(3) {}
};
class TaskUseFocus : public TaskUseSkillKind {
public:
    TaskUseFocus() : TaskUseSkillKind(6) {}
};
class TaskUsePlane : public TaskUseSkillKind {
public:
    TaskUsePlane() : TaskUseSkillKind(9) {}
};

// Type 17: barrel explosions; no sender builds their record.
class TaskBarrelExplosion : public Task {
public:
    bool IsComplete() override { return _count >= Param1(); }
    void Register() override;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnKill(TaskEventData* record);
};

// Type 18: `param1` vehicles of type `param2` destroyed.
class TaskDestroyVehicle : public Task {
public:
    bool IsComplete() override { return _count >= Param1(); }
    void Register() override;

private:
    void OnGameStart(TaskEventData*) { _count = 0; }
    void OnKill(TaskEventData* record);
};

// Counts reports about pawns tagged `param1`; complete at a target from the row.
class TaskTaggedCount : public Task {
protected:
    // Adds one when the record's victim is a pawn tagged `param1`; the pawn counted, or none.
    Pawn* CountTagged(TaskEventData* record);
    // Resets the count at each phase's start.
    void HookStart();

private:
    void OnStart(TaskEventData*) { _count = 0; }
};

// Type 19: `param2` bomb blasts of units tagged `param1`.
class TaskBombboom : public TaskTaggedCount {
public:
    bool IsComplete() override { return _count >= Param2(); }
    void Register() override;

private:
    void OnBombBoom(TaskEventData* record) { CountTagged(record); }
};

// Type 27: deaths of the protected units (tag `param1`), at least one.
class TaskProtect : public TaskTaggedCount {
public:
    bool IsComplete() override;
    void Register() override;
    engine::Ref<Pawn> lastKilled;

private:
    void OnKill(TaskEventData* record);
};

// Type 30: escapes of units tagged `param1` (in the co-op mode only the contract target's).
class TaskTargetEscape : public TaskTaggedCount {
public:
    bool IsComplete() override;
    void Register() override;

private:
    void OnTargetEscape(TaskEventData* record);
};

// Type 32: limb hits of units tagged `param1`, at least one.
class TaskShootLimb : public TaskTaggedCount {
public:
    bool IsComplete() override;
    void Register() override;
    engine::Ref<Pawn> lastKilled;

private:
    void OnLimbShoot(TaskEventData* record);
};

// Types 21 and 25: a countdown of `param1` seconds that runs on real time while the game runs.
class TaskTimeReached : public Task {
public:
    bool IsComplete() override { return _remainTime <= 0; }
    bool FailedWhenComplete() const override { return ctype() == 2; }
    void Register() override;

    float _remainTime = 0;  // seconds
    float _startTime = 0;
    bool _isStart = false;
    engine::Ref<PVEUIManager> _uiManager;
    float _deltaTime = 0;  // real seconds towards the next tick

private:
    void OnStart(TaskEventData* record);
    void OnUpdate(TaskEventData* record);
};

// Type 22: a boss escaped; no sender raises it.
class TaskBossEscape : public Task {
public:
    bool IsComplete() override { return _count > 0; }
    void Register() override;
    engine::Ref<ActionController> _boss;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnBossEscape(TaskEventData* record);
};

// Type 23: the player ended the run with at least `param1` percent of its hit points.
class TaskHpLimit : public Task {
public:
    bool IsComplete() override;
    void Register() override;
    float _max = 0, _left = 0;

private:
    void OnGameEnd(TaskEventData* record);
};

// The weapon types the player fired with; complete once `param1` is among them.
class TaskUseGun : public Task {
public:
    bool IsComplete() override;
    void Register() override;
    std::vector<int> usedWeapon;  // first-use order, each once

private:
    void OnGameStart(TaskEventData*) { usedWeapon.clear(); }
    void OnPlayerFire(TaskEventData* record);
};

// Type 24: the player fired only with the weapon type `param1`.
class TaskOnlyUseWeapon : public TaskUseGun {
public:
    bool IsComplete() override;
};

// Type 28: `param1` executions, of units tagged `param2` when it is above 0.
class TaskExecute : public Task {
public:
    bool IsComplete() override { return _count >= Param1(); }
    void Register() override;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnExecute(TaskEventData* record);
};

// Type 29: the battle rank reached `param1`; no sender raises it.
class TaskBattleRank : public Task {
public:
    bool IsComplete() override { return _count >= Param1(); }
    void Register() override;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnRankLevelRecord(TaskEventData* record);
};

// Type 31: exactly the row's phase count (or the spawner's wave count) of level events.
class TaskWaveReached : public Task {
public:
    bool IsComplete() override;
    bool FailedWhenComplete() const override { return ctype() == 2; }
    void Register() override;
    bool iscomplete = false;

private:
    void OnStart(TaskEventData* record);
    void OnUpdateTaskPhase(TaskEventData*) { ++_count; }
};

// Type 33: the co-op target objective.
class TaskKillTargetGVE : public Task {
public:
    bool IsComplete() override;
    void Register() override;
    engine::Ref<Pawn> lastKilled;

private:
    void OnStart(TaskEventData*) { _count = 0; }
    void OnKill(TaskEventData* record);
};

// Types 26 and the kinds no type builds: the base behaviour (never complete).
class TaskSaveHostage : public Task {};
class TaskKillCount : public Task {};
class TaskHireFriend : public Task {};
class TaskSingleFight : public Task {};
