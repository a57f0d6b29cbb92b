/*
 * Counts battle events and turns the totals into the stage score. Init copies the stage's table
 * row and subscribes the static counters to TaskManager; from then on the events update the
 * counters by themselves. The combo, time, task and total scores are worked out anew on each call,
 * so they reflect the moment they are asked for. Combo chains are complete only after the game-end
 * event, so a total read earlier lacks the one still running.
 */
#include "battle/stage/LevelScoreManager.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "data/DAO.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"

Wexlo::StageLevel LevelScoreManager::stageLevel;
LevelScoreManager::KillCount LevelScoreManager::killcount;
LevelScoreManager::HeadShoot LevelScoreManager::headShoot;
LevelScoreManager::LimbaKill LevelScoreManager::limbakill;
LevelScoreManager::ChestKill LevelScoreManager::chestkill;
LevelScoreManager::Gemkill LevelScoreManager::gemkill;
LevelScoreManager::HoldBreathCount LevelScoreManager::holdBreathCount;
LevelScoreManager::ComboKill LevelScoreManager::comboKill;

namespace {

// False as soon as a link is missing: no event, a victim that is no ActionController, or one
// without an agent.
bool IsEnemy(TaskEventData* e) {
    auto* victim = e ? dynamic_cast<ActionController*>(e->victim) : nullptr;
    const Wexlo::AIAgent* agent = victim ? victim->AIAgent() : nullptr;
    return agent && agent->_groupId == Wexlo::GROUP_ID::Enemy;
}

// The killer is read from combo records, so an event of another type fails here even when its
// victim is an enemy.
bool ByPlayer(TaskEventData* e) {
    auto* record = dynamic_cast<TaskEventComboData*>(e);
    return record && record->killer && dynamic_cast<AIPlayer*>(record->killer->AIAgent());
}

bool PlayerKilledEnemy(TaskEventData* e) { return IsEnemy(e) && ByPlayer(e); }
bool Always(TaskEventData*) { return true; }

using LSM = LevelScoreManager;
// RegisterCounters works from this list; a counter left out of it would not be hooked to any event
// there.
LSM::Counter* const kCounters[] = {&LSM::killcount, &LSM::headShoot,       &LSM::limbakill, &LSM::chestkill,
                                   &LSM::gemkill,   &LSM::holdBreathCount, &LSM::comboKill};

}  // namespace

void LevelScoreManager::Init(int levelID) {
    const auto* row = Wexlo::DAO<Wexlo::StageLevel>::GetById(levelID);
    // An unknown id yields a default row instead of keeping the previous stage's values.
    stageLevel = row ? *row : Wexlo::StageLevel{};
    RegisterCounters();
}

void LevelScoreManager::RegisterCounters() {
    // Removing first keeps a repeated Init from hooking a handler twice, which would count each
    // event twice. Only the subscriptions change here, not the totals.
    for (Counter* c : kCounters) {
        c->UnRegister();
        c->Register2Manager();
    }
}

std::string LevelScoreManager::GoldAwardData() {
    // With 3 headshots the text begins with 1=3; the other nine entries are fixed at 0.
    return "1=" + std::to_string(HeadShootCount()) + ",2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0";
}

int LevelScoreManager::ComboScore() {
    int sum = 0;
    // With a base of 10 and 3 per kill, chains of 2 and 5 give 16 + 25 = 41.
    for (int length : comboKill.combos) sum += stageLevel.score_base_mk + stageLevel.score_mk * length;
    return sum;
}

int LevelScoreManager::TimeScore() {
    const auto* level = PVELevelManager::Instance();
    // Without a level manager the time counts as 0 seconds.
    return TimeScoreAt(level ? level->GameTime() : 0);
}

// Full score up to time_min, nothing from time_max on, and a straight line between: with 60, 180
// and a score of 1000, 150 seconds give 1000 * 30 / 120 = 250. Equal limits never reach the
// division, since one of the two returns catches every time.
int LevelScoreManager::TimeScoreAt(float seconds) {
    const float lo = static_cast<float>(stageLevel.time_min);
    const float hi = static_cast<float>(stageLevel.time_max);
    if (seconds <= lo) return stageLevel.score_time;
    if (seconds >= hi) return 0;
    return static_cast<int>(static_cast<float>(stageLevel.score_time) * (hi - seconds) / (hi - lo));
}

int LevelScoreManager::TaskScore() {
    int sum = 0;
    for (const auto& task : TaskManager::CurrentStageTaskList())
        if (task->IsComplete()) sum += task->Score();
    return sum;
}

int LevelScoreManager::TotalScore() {
    const int sum = BaseScore() + HeadShootScore() + ComboScore() + TimeScore() + TaskScore();
    // The factor applies to the whole sum and the fraction is dropped: 333 at 1.5 is 499.5 and
    // gives 499.
    return static_cast<int>(std::trunc(PVEGameManager::Instance().scoreFactorOfBuff * static_cast<float>(sum)));
}

// --- the counters ---

void LevelScoreManager::Counter::Register2Manager() {
    auto& tm = TaskManager::Instance();
    tm.onGameStart += engine::Handler::Of(this, &Counter::OnGameStart);
    // Game start is common to all counters; Hook adds the events particular to each type.
    Hook(tm, true);
}

void LevelScoreManager::Counter::UnRegister() {
    auto& tm = TaskManager::Instance();
    tm.onGameStart -= engine::Handler::Of(this, &Counter::OnGameStart);
    Hook(tm, false);
}

// _event is a pointer to a TaskManager member, which lets one class serve counters that differ
// only in event and test.
void LevelScoreManager::EventCount::Hook(TaskManager& tm, bool add) {
    auto handler = engine::Handler::Of(this, &EventCount::OnEvent);
    if (add) tm.*_event += handler;
    else tm.*_event -= handler;
}

void LevelScoreManager::EventCount::OnEvent(TaskEventData* e) {
    if (_test(e)) ++currentCount;
}

LevelScoreManager::HeadShoot::HeadShoot() : EventCount(&TaskManager::onHeadshoot, PlayerKilledEnemy) {}
LevelScoreManager::LimbaKill::LimbaKill() : EventCount(&TaskManager::onLimbaShoot, PlayerKilledEnemy) {}
LevelScoreManager::ChestKill::ChestKill() : EventCount(&TaskManager::onChestShoot, PlayerKilledEnemy) {}
// Whoever killed the carrier; a carrier that killed itself raises no gem event.
LevelScoreManager::Gemkill::Gemkill() : EventCount(&TaskManager::onGemkill, IsEnemy) {}
LevelScoreManager::HoldBreathCount::HoldBreathCount() : EventCount(&TaskManager::onHoldBreath, Always) {}

void LevelScoreManager::KillCount::Hook(TaskManager& tm, bool add) {
    auto handler = engine::Handler::Of(this, &KillCount::OnKill);
    if (add) tm.onKill += handler;
    else tm.onKill -= handler;
}

void LevelScoreManager::KillCount::OnKill(TaskEventData* e) {
    if (!PlayerKilledEnemy(e)) return;
    ++currentKillCount;
    // Hands on the new total, not an increment.
    if (auto role = UserRoleManager::Instance().userRoleInfo) role->SetHeadShoot(currentKillCount);
}

void LevelScoreManager::ComboKill::Hook(TaskManager& tm, bool add) {
    auto kill = engine::Handler::Of(this, &ComboKill::OnComboKill);
    auto miss = engine::Handler::Of(this, &ComboKill::OnMissKill);
    auto end = engine::Handler::Of(this, &ComboKill::OnGameEnd);
    if (add) {
        tm.onComboKill += kill;
        tm.onMissKill += miss;
        tm.onGameEnd += end;
    } else {
        tm.onComboKill -= kill;
        tm.onMissKill -= miss;
        tm.onGameEnd -= end;
    }
}

void LevelScoreManager::ComboKill::Reset() {
    combos.clear();
    maxCombo = currentCombo = 0;
}

void LevelScoreManager::ComboKill::OnComboKill(TaskEventData* e) {
    // This test also makes the cast below valid, since it passes only for a TaskEventComboData.
    if (!ByPlayer(e)) return;
    // Levels 1, 2, 3, 1, 2 followed by the game end: the first 1 leaves currentCombo at 0, then it
    // rises to 2 and 3; the second 1 records 3 and restarts at 1, the 2 raises it, and the game
    // end records 2. combos holds 3 and 2, maxCombo is 3.
    const int level = static_cast<TaskEventComboData*>(e)->comboLevel;
    if (level == 1) {
        // A chain opened after a miss or at the start is never recorded: only a running one closes.
        if (currentCombo > 0) {
            combos.push_back(currentCombo);
            currentCombo = 1;
        }
    } else if (level > 1) {
        currentCombo = level;
    }
    maxCombo = std::max(maxCombo, currentCombo);
}

void LevelScoreManager::ComboKill::OnGameEnd(TaskEventData*) {
    // Closes the chain still running, which no further level 1 kill would record.
    if (currentCombo > 0) combos.push_back(currentCombo);
}
