/*
 * Turns kills by accepted killer types into combo statistics, objective events, daily-task
 * refreshes and feedback, and scoring hits into assessment points. OnKilled settles the combo and
 * head-shot series first and then calls FireEvent, which reads them back from the shared
 * BattleDataManager while filling its records. OnKilledCivilianAgent goes straight to FireEvent
 * and leaves the series alone. The timing state sits on the local player rather than on the
 * killer, so an accepted bot's kill continues or breaks the same chain.
 */
#include "battle/stage/PVEGameManager.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "core/EventDispatcher.h"
#include "core/Tags.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "progression/tasks/SystemTaskEvent.h"

FrameWork::LoadToken PVEGameManager::Init() {
    DataManager();
    return FrameWork::CompletedToken();
}

BattleDataManager& PVEGameManager::DataManager() {
    if (!_dataManager) _dataManager = std::make_unique<BattleDataManager>();
    return *_dataManager;
}

void PVEGameManager::ClearGlobalBuff() {
    engine::Trace::Line("battle", "global buffs cleared");
}

// The manager object itself stays, so references obtained from DataManager() remain valid; it is
// only handed a fresh BattleData.
void PVEGameManager::ClearBattleData() { DataManager().ClientData(std::make_shared<BattleData>()); }

// The list is shared with whoever passed it to InitSkills, so that holder sees the swap too. An id
// that is not in the list is ignored, not appended.
void PVEGameManager::UpdateSkill(const std::shared_ptr<EquipSkill>& skill) {
    if (!skills || !skill) return;
    for (auto& s : *skills)
        if (s && s->skillId == skill->skillId) s = skill;
}

// Item 501 really used 2 times and counted 3 times gives "501=2|3". Granted skills and skills
// whose row has no item are left out; with nothing to list the text is empty.
std::string PVEGameManager::GetPropsParamString() const {
    if (!skills) return "";
    std::string out;
    for (const auto& s : *skills) {
        if (!s || s->granted) continue;
        const auto* row = Wexlo::DAO<Wexlo::SkillBase>::GetById(s->skillId);
        if (!row || row->iItemResId == 0) continue;
        if (!out.empty()) out += ",";
        out += std::to_string(row->iItemResId) + "=" + std::to_string(s->RealUsedCount) + "|" +
               std::to_string(s->UsedCount);
    }
    return out;
}

// The limit is strict: with the interval at 8, a kill 7.9 seconds after the last one chains and a
// kill at exactly 8 does not.
bool PVEGameManager::IsCombo(const ActionController* killer) const {
    return killer && engine::Time::time() - killer->LastKillTime < comboInterval;
}

// Both kill entry points drop other agent types here, before any statistic or event is touched.
bool PVEGameManager::IsKillerAgent(const Wexlo::AIAgent* killer) {
    return dynamic_cast<const AIPlayerBase*>(killer) || dynamic_cast<const BotAgent*>(killer) ||
           dynamic_cast<const MeleeAgent*>(killer);
}

void PVEGameManager::OnKilled(Wexlo::AIAgent* killer, Pawn* victim, int /*bodyType*/,
                              const engine::Vector3& /*hitPoint*/) {
    if (!killer || !IsKillerAgent(killer)) return;
    const bool head = victim && victim->_headshot;
    const bool limb = victim && victim->_limbashot;
    const bool chest = victim && victim->_chestshoot;
    auto* local = Wexlo::ActorManager::Instance().LocalPlayer();
    auto& stats = DataManager();
    // The series must be settled before FireEvent, which copies _currentCombo and
    // _curHeadshootCombo into the event records.
    if (IsCombo(local)) stats.OnPlayerCombo(head);
    else stats.ResetCombo(head);
    if (head) {
        if (isComboHeadShoot(local)) stats.OnPlayerComboHeadShoot();
        else stats.ResertPlayerComboHeadShoot();
    }
    engine::Trace::Line("battle", "kill " + (victim ? victim->gameObject()->name() : std::string("?")) +
                                      " combo " + std::to_string(stats._currentCombo));
    FireEvent(head, limb, chest, victim, killer);
    // Written after the series tests above, which need the previous kill's values. Storing this
    // kill's time first would make the gap 0 and turn every kill into a combo.
    if (local) {
        local->lastisheadshoot = head;
        local->LastKillTime = engine::Time::time();
    }
    if (!dynamic_cast<AIPlayer*>(killer))
        if (BattleIndicator* indicator = BattleIndicator::Current())
            indicator->OnTeamKill(killer->GetInstanceID(), victim ? victim->gameObject()->tag() : "");
    if (CharSndEffect* sound = killer->_sndEffect.get()) {
        // A unit_target victim gets the indicator's notice in place of a kill sound; for other
        // victims a head shot takes precedence over the combo sound.
        if (victim && victim->gameObject()->tag() == Tags::unit_target) {
            if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->OnKillTarget(victim);
        } else if (head) {
            sound->PlayHeadShot();
        } else {
            sound->PlayCombo(stats._currentCombo);
        }
    }
}

void PVEGameManager::OnKilledCivilianAgent(Wexlo::AIAgent* killer, Pawn* victim, int, const engine::Vector3&) {
    if (!killer || !IsKillerAgent(killer)) return;
    // The part flags count only for an ActionController; the cast also yields null for a null
    // victim, so the && keeps it from being dereferenced.
    const bool isPawn = dynamic_cast<ActionController*>(victim) != nullptr;
    FireEvent(isPawn && victim->_headshot, isPawn && victim->_limbashot, isPawn && victim->_chestshoot, victim,
              killer);
}

// The body-part events go out for player kills only, while OnKill, OnComboKill and
// OnComboHeadShoot are raised on each call. Both records live on this stack frame, so a handler
// must not keep their address after it returns.
void PVEGameManager::FireEvent(bool isHeadshot, bool isLimbashot, bool isChestshot, Pawn* victim,
                               Wexlo::AIAgent* killer) {
    auto& tm = TaskManager::Instance();
    TaskEventComboData record;
    record.victim = victim;
    record.isHeadShot = isHeadshot;
    record.comboLevel = DataManager()._currentCombo;
    record.killer = killer ? dynamic_cast<ActionController*>(killer->AcOwner()) : nullptr;
    const bool byPlayer = dynamic_cast<AIPlayerBase*>(killer) != nullptr;
    BattleIndicator* indicator = BattleIndicator::Current();
    UIAgent* panel = victim ? victim->SelfUIAgent() : nullptr;
    if (isHeadshot && byPlayer) {
        record.ShotPart = 4;
        if (indicator) indicator->KillEnemy();
        tm.OnHeadShoot(&record);
        if (indicator) indicator->ShowHeadShootNum(1);
        if (BtManager* bt = BtManager::Instance()) bt->OnbtValueChange(BtHeartShootValue);
        EventDispatcher::SendEvent(RefreshTaskEventName, Options{SystemTaskEvent(TaskMode::Daily, 34)});
        if (panel) panel->ShowShootUi(0);
    }
    if (isLimbashot && byPlayer) {
        record.ShotPart = 2;
        if (indicator) indicator->KillEnemy();
        tm.OnLimbaShoot(&record);
        if (panel) panel->ShowShootUi(1);
    }
    if (isChestshot && byPlayer) {
        // One record serves all the events, so a later part overwrites an earlier one: with head
        // and chest both set, OnKill sees 3, not 4.
        record.ShotPart = 3;
        if (indicator) indicator->KillEnemy();
        tm.OnChestShoot(&record);
        if (panel) panel->ShowShootUi(2);
    }
    // The local player's agent is told of any accepted kill, but receives the victim only when a
    // player made it; otherwise it gets null.
    if (auto* local = Wexlo::ActorManager::Instance().LocalPlayer(); local && local->AIAgent())
        local->AIAgent()->DieTarget(byPlayer ? victim : nullptr);
    tm.OnKill(&record);
    tm.OnComboKill(&record);
    TaskEventCombeHeadShoot headRecord;
    headRecord.victim = victim;
    headRecord.killer = record.killer;
    headRecord.headshootcomboLevel = DataManager()._curHeadshootCombo;
    tm.OnComboHeadShoot(&headRecord);
    EventDispatcher::SendEvent(RefreshTaskEventName,
                               Options{SystemTaskEvent(TaskMode::Daily, 33, DataManager().MaxCombo())});
    EventDispatcher::SendEvent(RefreshTaskEventName, Options{SystemTaskEvent(TaskMode::Daily, 38)});
}

void PVEGameManager::OnGetPoint(Wexlo::AIAgent* killer, Pawn* victim, BattlePointType kind,
                                const engine::Vector3&) {
    // Points come from the victim's own row, so a victim without config data or a row earns
    // nothing.
    if (!victim || !victim->ConfigData()) return;
    const auto* row = Wexlo::DAO<Wexlo::BotBase>::GetById(victim->ConfigData()->dbid);
    if (!row) return;
    int points = 0;
    switch (kind) {
        case BattlePointType::Hit:
            // The points count whoever the killer is, even null; the hit feedback is shown only
            // for a player's hit.
            points = row->hit_score;
            if (killer && dynamic_cast<AIPlayerBase*>(killer))
                if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->HitEnemy();
            break;
        case BattlePointType::HeadShot: points = row->headshot_score; break;
        case BattlePointType::Break: points = row->break_score; break;
        case BattlePointType::Execute: points = row->execute_score; break;
        case BattlePointType::Kill: points = row->kill_score; break;
    }
    DataManager().RefreshAssessScore(points);
}
