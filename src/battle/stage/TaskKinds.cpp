/*
 * Turns battle reports into objective progress. Kinds that listen subscribe in Register; their
 * handlers filter a report by victim, tag, mode or record class and update a count or a remembered
 * value, and IsComplete compares that with the row's parameters. Handlers decide nothing
 * themselves: the answer is worked out when IsComplete is asked, so some kinds can turn from
 * complete back to incomplete. The meaning of param1 and param2 changes between kinds, one holding
 * the goal and the other a tag in some and the reverse in others. A count restarts only where a
 * kind hooks onTaskStart.
 */
#include "battle/stage/TaskKinds.h"

#include <algorithm>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

TaskManager& Tm() { return TaskManager::Instance(); }

// The kinds that let the final-kill camera replay the kill that completed them.
bool CloseUp(bool done) {
    // Written on false as well as true, so the one flag on the manager follows the latest test and
    // does not stay set from an earlier one.
    Tm().IsNeedClose_Up = done;
    return done;
}

// A goal of 0 or below becomes 1; otherwise 0 >= 0 would complete the objective before anything
// was reported.
int AtLeastOne(int v) { return std::max(v, 1); }

// Null for a missing record, a victim that is no pawn, a pawn without configuration or another
// tag, so callers need a single check and may then read ConfigData.
Pawn* TaggedPawn(TaskEventData* record, int tag) {
    auto* pawn = record ? dynamic_cast<Pawn*>(record->victim) : nullptr;
    return pawn && pawn->ConfigData() && pawn->ConfigData()->tag == tag ? pawn : nullptr;
}

ActionController* Controller_TaskKinds(TaskEventData* record) {
    return record ? dynamic_cast<ActionController*>(record->victim) : nullptr;
}

// Accepts any AIPlayer agent, not just the local player's.
bool IsPlayerAgent(const ActionController* ac) { return ac && dynamic_cast<AIPlayer*>(ac->AIAgent()); }

void Counted(const Task& task, const char* what) {
    engine::Trace::Line("battle", std::string("objective ") + std::to_string(task.ID()) + " " + what + " " +
                                      std::to_string(task.CompleteCount()));
}

}  // namespace

// --- kill-all ---

void TaskKillAll::Register() { Tm().onKill += engine::Handler::Of(this, &TaskKillAll::OnKill); }

// Only the latest victim is kept, and a report without a pawn clears it. Completion does not
// depend on it.
void TaskKillAll::OnKill(TaskEventData* record) {
    lastKilled = record ? dynamic_cast<Pawn*>(record->victim) : nullptr;
}

// Looks at the living pawns afresh on each call instead of counting kills, so units that vanish
// without a kill report cannot throw it off.
bool TaskKillAll::IsComplete() {
    TaskLevel* level = TaskLevel::Instance();
    bool done = level && level->IsFinishSpawn();
    // Spawning must be over first: between two waves the field can be empty while more enemies are
    // still due.
    if (done)
        for (const auto& pawn : Pawn::AlivedPawns())
            // Only the enemy group holds the stage: hostages, civilians and allies live through a win.
            if (pawn && pawn->AIAgent() && !pawn->AIAgent()->IsPlayer()) {
                done = false;
                break;
            }
    return CloseUp(done);
}

// --- time limit ---

void TaskTimeLimit::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskTimeLimit::OnStart);
    Tm().onGameEnd += engine::Handler::Of(this, &TaskTimeLimit::OnEnd);
}

void TaskTimeLimit::OnStart(TaskEventData*) {
    PVELevelManager* lm = PVELevelManager::Instance();
    // The level's own start time is taken, not the moment of this event; without a level manager
    // the run is measured from 0.
    _startTime = lm ? lm->GameStartTime() : 0;
}

void TaskTimeLimit::OnEnd(TaskEventData*) { _endTime = engine::Time::time(); }

bool TaskTimeLimit::IsComplete() {
    // Before the end there is no answer yet: complete then would fire the objective on the first frame.
    if (_endTime == 0) return false;
    // The limit is inclusive: a start at 12 and an end at 102 give 90, which meets a param1 of 90,
    // while an end at 103 does not.
    return _endTime - _startTime <= static_cast<float>(Param1());
}

// --- combo and head shots ---

bool TaskCombo::IsComplete() { return PVEGameManager::Instance().DataManager().MaxCombo() >= Param1(); }

void TaskHeadshot::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskHeadshot::OnStart);
    Tm().onHeadshoot += engine::Handler::Of(this, &TaskHeadshot::OnShoothead);
}

void TaskHeadshot::OnShoothead(TaskEventData* record) {
    ActionController* ac = Controller_TaskKinds(record);
    // The victim is the unit hit, and a player's agent is no target.
    if (!ac || IsPlayerAgent(ac)) return;
    // With param2 at 0 or below even a unit without configuration counts; above 0 the
    // configuration must exist and carry that tag.
    if (Param2() > 0 && (!ac->ConfigData() || ac->ConfigData()->tag != Param2())) return;
    ++_count;
    Counted(*this, "head shots");
}

bool TaskHeadshot::IsComplete() { return CloseUp(_count >= Param1()); }

// --- skills ---

void TaskUseSkillKind::Register() { Tm().onUseSkill += engine::Handler::Of(this, &TaskUseSkillKind::OnUseSkill); }

void TaskUseSkillKind::OnUseSkill(TaskEventData* record) {
    // In a skill report the victim field holds the one who used the skill.
    ActionController* ac = Controller_TaskKinds(record);
    if (!ac || !ac->AIAgent()) return;
    const bool user = _localPlayerOnly ? ac->AIAgent()->IsLocalPlayer() : IsPlayerAgent(ac);
    auto* skill = dynamic_cast<TaskEventSkillData*>(record);
    // The skill type exists only in the derived record, so a report of another class fails the
    // cast and is passed over, as is another skill type.
    if (!user || !skill || skill->skillType != _skillType) return;
    ++_count;
    Counted(*this, "skill uses");
}

// --- barrels and vehicles ---

void TaskBarrelExplosion::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskBarrelExplosion::OnStart);
    Tm().onKill += engine::Handler::Of(this, &TaskBarrelExplosion::OnKill);
}

void TaskBarrelExplosion::OnKill(TaskEventData* record) {
    // Barrels share the kill event with units and are told apart by the record's class alone; a
    // null record fails the cast too.
    if (dynamic_cast<TaskEventBarrelData*>(record)) ++_count;
}

void TaskDestroyVehicle::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskDestroyVehicle::OnGameStart);
    Tm().onKill += engine::Handler::Of(this, &TaskDestroyVehicle::OnKill);
}

void TaskDestroyVehicle::OnKill(TaskEventData* record) {
    auto* pawn = record ? dynamic_cast<VehicleController*>(record->victim) : nullptr;
    Vehicle* vehicle = pawn ? pawn->vehicle() : nullptr;
    // Here param2 is the vehicle type and param1 the goal. A controller without a vehicle counts
    // nothing.
    if (!vehicle || static_cast<int>(vehicle->VHType()) != Param2()) return;
    ++_count;
    engine::Trace::Line("battle", "objective " + std::to_string(ID()) + " vehicles " + std::to_string(_count) + "/" +
                                      std::to_string(Param1()));
}

// --- tagged counts ---

Pawn* TaskTaggedCount::CountTagged(TaskEventData* record) {
    // Param1 is the tag, which leaves param2 for the goal; head shots and executions use the two
    // the other way round.
    Pawn* pawn = TaggedPawn(record, Param1());
    if (!pawn) return nullptr;
    ++_count;
    Counted(*this, "count");
    return pawn;
}

// The reset handler is private to this class, so derived kinds reach it only through here, and
// each chooses whether its count restarts.
void TaskTaggedCount::HookStart() { Tm().onTaskStart += engine::Handler::Of(this, &TaskTaggedCount::OnStart); }

void TaskBombboom::Register() {
    HookStart();
    Tm().onBombBoom += engine::Handler::Of(this, &TaskBombboom::OnBombBoom);
}

void TaskProtect::Register() {
    HookStart();
    Tm().onKill += engine::Handler::Of(this, &TaskProtect::OnKill);
}

void TaskProtect::OnKill(TaskEventData* record) {
    // A kill with another tag leaves the earlier unit in place.
    if (Pawn* pawn = CountTagged(record)) lastKilled = pawn;
}

bool TaskProtect::IsComplete() { return _count >= AtLeastOne(Param2()); }

void TaskTargetEscape::Register() {
    Tm().onTargetEscape += engine::Handler::Of(this, &TaskTargetEscape::OnTargetEscape);
}

void TaskTargetEscape::OnTargetEscape(TaskEventData* record) {
    // Tested before the mode check, which reads the configuration that a match proves to be
    // present.
    Pawn* pawn = TaggedPawn(record, Param1());
    if (!pawn) return;
    // In co-op the tag is not enough: a unit with the right tag but contract_model 0 may escape
    // uncounted, though it would count in other modes.
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::GVE &&
        pawn->ConfigData()->contract_model != 1)
        return;
    CountTagged(record);
}

bool TaskTargetEscape::IsComplete() { return _count >= AtLeastOne(Param2()); }

void TaskShootLimb::Register() {
    HookStart();
    Tm().onLimbaShoot += engine::Handler::Of(this, &TaskShootLimb::OnLimbShoot);
}

void TaskShootLimb::OnLimbShoot(TaskEventData* record) {
    if (Pawn* pawn = CountTagged(record)) lastKilled = pawn;
}

bool TaskShootLimb::IsComplete() { return CloseUp(_count >= AtLeastOne(Param2())); }

// --- countdown ---

void TaskTimeReached::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskTimeReached::OnStart);
    Tm().onUpdate += engine::Handler::Of(this, &TaskTimeReached::OnUpdate);
}

void TaskTimeReached::OnStart(TaskEventData*) {
    PVELevelManager* lm = PVELevelManager::Instance();
    _startTime = lm ? lm->GameStartTime() : 0;
    _uiManager = PVEUIManager::Instance();
    _isStart = true;
    // Each start begins again from the full param1.
    _remainTime = static_cast<float>(Param1());
}

void TaskTimeReached::OnUpdate(TaskEventData*) {
    // The countdown is tied to its display: without a UI manager neither moves.
    if (!_isStart || !_uiManager) return;
    // Shown before this frame's tick, so a new second appears on the next update.
    _uiManager->SetTimeText(_remainTime);
    // Slow motion does not stretch the countdown, because the step is unscaled, while a time scale
    // of 0 stops it.
    if (engine::Time::timeScale() > 0) _deltaTime += engine::Time::unscaledDeltaTime();
    // Frames of 0.4 s add up to 0.4, 0.8 and 1.2: the third takes one second off and the sum
    // starts again at 0.
    if (_deltaTime >= 1) {
        _deltaTime = 0;  // the part above a second is dropped
        _remainTime -= 1;
    }
}

// --- boss escape and hit points ---

void TaskBossEscape::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskBossEscape::OnStart);
    Tm().onBossEscape += engine::Handler::Of(this, &TaskBossEscape::OnBossEscape);
}

void TaskBossEscape::OnBossEscape(TaskEventData* record) {
    // Counted before the record is looked at, so a report without a controller still completes the
    // objective and only leaves _boss null.
    ++_count;
    _boss = Controller_TaskKinds(record);
}

void TaskHpLimit::Register() { Tm().onGameEnd += engine::Handler::Of(this, &TaskHpLimit::OnGameEnd); }

void TaskHpLimit::OnGameEnd(TaskEventData*) {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    // Without a local player the values stay as they were, and a maximum of 0 keeps the objective
    // incomplete.
    if (!player) return;
    _max = player->HitPoint().Max();
    _left = player->HitPoint().Value();
}

bool TaskHpLimit::IsComplete() {
    // Before the end both are 0: no answer yet (and no division by zero).
    if (_max == 0) return false;
    // The bound is inclusive: 75 left of 150 is 50 percent, which meets a param1 of 50 and fails
    // 51.
    return _left / _max * 100 >= static_cast<float>(Param1());
}

// --- weapons used ---

void TaskUseGun::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskUseGun::OnGameStart);
    Tm().onFire += engine::Handler::Of(this, &TaskUseGun::OnPlayerFire);
}

void TaskUseGun::OnPlayerFire(TaskEventData* record) {
    // In a fire report the victim field holds the shooter. A gap anywhere from agent to weapon row
    // records nothing.
    auto* agent = record ? dynamic_cast<AIPlayerBase*>(record->victim) : nullptr;
    PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* weapon = wm ? wm->MasterWeapon() : nullptr;
    const Wexlo::WeaponInfo* info = weapon ? weapon->WeaponInfo() : nullptr;
    if (!info) return;
    // Types must stay unique, because TaskOnlyUseWeapon reads a list of size 1 as one type used,
    // however many shots were fired.
    if (std::find(usedWeapon.begin(), usedWeapon.end(), info->type) == usedWeapon.end())
        usedWeapon.push_back(info->type);
}

bool TaskUseGun::IsComplete() {
    return std::find(usedWeapon.begin(), usedWeapon.end(), Param1()) != usedWeapon.end();
}

// For param1 3 the list {3} passes, {3, 5} fails, and so does an empty list: a run without a shot
// is not complete. Unlike its base, this can turn false again after a later shot.
bool TaskOnlyUseWeapon::IsComplete() { return usedWeapon.size() == 1 && usedWeapon[0] == Param1(); }

// --- executions and rank ---

void TaskExecute::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskExecute::OnStart);
    Tm().onExecute += engine::Handler::Of(this, &TaskExecute::OnExecute);
}

void TaskExecute::OnExecute(TaskEventData* record) {
    ActionController* ac = Controller_TaskKinds(record);
    if (!ac || IsPlayerAgent(ac)) return;
    if (Param2() <= 0 || (ac->ConfigData() && ac->ConfigData()->tag == Param2())) ++_count;
    // Refreshed for an execution with another tag as well, then with an unchanged number.
    if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->SetExcuteNUm(_count);
    Counted(*this, "executions");
}

void TaskBattleRank::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskBattleRank::OnStart);
    Tm().onRanklevel += engine::Handler::Of(this, &TaskBattleRank::OnRankLevelRecord);
}

void TaskBattleRank::OnRankLevelRecord(TaskEventData* record) {
    // The rank replaces the count instead of adding to it, so a lower report lowers it.
    if (auto* rank = dynamic_cast<TaskEventRankLevel*>(record)) _count = rank->Ranklevel;
}

// --- waves reached ---

void TaskWaveReached::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskWaveReached::OnStart);
    Tm().onUpdateTaskPhase += engine::Handler::Of(this, &TaskWaveReached::OnUpdateTaskPhase);
}

void TaskWaveReached::OnStart(TaskEventData*) {
    _count = 0;
    iscomplete = false;
}

bool TaskWaveReached::IsComplete() {
    // A phase of 0 in the row stands for all waves of the level: with 4 waves, 4 phase events are
    // needed. TaskLevel raises that event for level events above 0 and for phase changes.
    int target = TaskPhase();
    if (target == 0) {
        TaskLevel* level = TaskLevel::Instance();
        target = level ? static_cast<int>(level->_waves.size()) : 0;
    }
    // Equality, not a minimum: with a target of 3 the answer is true at 3 and false again at 4.
    iscomplete = _count == target;
    return iscomplete;
}

// --- co-op target ---

void TaskKillTargetGVE::Register() {
    Tm().onTaskStart += engine::Handler::Of(this, &TaskKillTargetGVE::OnStart);
    Tm().onKill += engine::Handler::Of(this, &TaskKillTargetGVE::OnKill);
}

void TaskKillTargetGVE::OnKill(TaskEventData* record) {
    auto* pawn = record ? dynamic_cast<Pawn*>(record->victim) : nullptr;
    if (!pawn || !pawn->ConfigData()) return;
    const ActorData& victim = *pawn->ConfigData();
    bool counts = false;
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::GVE) {
        // No contract (or a short text) counts nothing.
        const auto contract = StageManager::SavedContract();
        if (!contract) return;
        // The third contract value is the body part the kill must use, in the numbers of ShotPart,
        // with 1 accepting any part.
        const int part = (*contract)[2];
        const bool target = victim.contract_model == 1;
        if (target && part != record->ShotPart)
            if (PVEUIManager* ui = PVEUIManager::Instance()) ui->GVECheckLosePageTextShow = true;
        // With part 4 a head kill of the target counts if its tag is param1, and a chest kill (3)
        // does not. With part 1 any kill of the target counts and its tag is not asked.
        counts = target && (part == 1 || (part == record->ShotPart && victim.tag == Param1()));
    } else {
        // Outside co-op neither the contract nor the shot part matters.
        counts = victim.tag == Param1();
    }
    if (!counts) return;
    lastKilled = pawn;
    ++_count;
    Counted(*this, "contract kills");
}

bool TaskKillTargetGVE::IsComplete() { return CloseUp(_count >= AtLeastOne(Param2())); }
