/*
 * Runs an unarmed civilian from birth to death or escape. Birth puts it in Idle, attaches the prop
 * its AI row picks and, for an umbrella, starts a coroutine that opens it after a delay and then
 * returns to standing or walking. Hits are worked out here, and the base hit code is called just
 * for the one that kills. Prop ties the parts together: HoldProp fills it, the coroutine opens it
 * and OnDie gives it gravity.
 */
#include "battle/actors/units/CivilianAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/units/Umbrella.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "resources/PoolUtils.h"

using Wexlo::BodyType;

namespace {
const bool registered_CivilianAgent = engine::ComponentRegistry::Register<CivilianAgent>("CivilianAgent");

constexpr float kExecution_CivilianAgent = 1000;  // damage from which a head kill is an execution
constexpr int kUmbrella = 8;

// One holdable prop: the type number from the AI row, the pool path and the local rotation in the
// hand. The umbrella's path is a prefix that HoldProp completes with a colour number.
struct PropRow {
    int type;
    const char* path;
    engine::Vector3 euler;
};
const PropRow kProps_CivilianAgent[] = {
    {2, "PVE/Prop/Briefcase", {334, 97, 111}}, {3, "PVE/Prop/Phone", {30, 6, 278}},
    {4, "PVE/Prop/Smoke", {0, 45, 0}},         {kUmbrella, "PVE/Prop/Umbrella", {0, 0, 0}},
    {10, "PVE/Prop/Golf", {0, 0, 0}},
};
}  // namespace

void CivilianAgent::OnBorn() {
    BotAgent::OnBorn();
    StateMech().SetNextState(AI_STATE::Idle, false);
    // Without an AI row the type is 0, which the prop table doesn't list, so the hands stay empty.
    const int type = _botAIConfig ? _botAIConfig->fCivilianType : 0;
    HoldProp(type);
    if (type == kUmbrella) StartCoroutine(OpenUmbrella());
}

void CivilianAgent::HoldProp(int type) {
    const PropRow* row = nullptr;
    for (const PropRow& r : kProps_CivilianAgent)
        if (r.type == type) row = &r;
    ActionController* owner = AcOwner();
    if (!row || !owner) return;
    std::string path = row->path;
    // Umbrella colour 2 gives the path PVE/Prop/Umbrella2.
    if (type == kUmbrella) path += std::to_string(_botAIConfig ? _botAIConfig->fUmbrellaColor : 0);
    engine::SceneObject* hand = (type == 2 || type == 3) ? owner->_leftHand.get() : owner->_hand.get();
    engine::Transform* parent = hand ? &hand->transform() : nullptr;
    // The type 4 prop hangs from the hand's smokePoint child if there is one, otherwise from the
    // hand itself.
    if (type == 4 && parent)
        if (engine::Transform* point = parent->Find("smokePoint")) parent = point;
    engine::SceneObject* prop = PoolUtils::Spawn(path, EPoolType::Default);
    if (!prop) return;
    prop->transform().SetParent(parent, false);
    prop->transform().setLocalPosition(engine::Vector3(0));
    prop->transform().setLocalRotation(engine::Euler(row->euler));
    prop->transform().setLocalScale(engine::Vector3(1));
    // The table leaves the umbrella's root unrotated; its tilt is set on the Dummy001 child
    // instead.
    if (type == kUmbrella)
        if (engine::Transform* dummy = prop->transform().Find("Dummy001"))
            dummy->setLocalRotation(engine::Euler(20, 199, 186));
    Prop = prop;
    engine::Trace::Line("battle", "civilian " + gameObject()->name() + " holds " + path);
}

// Waits for the configured delay, spends one second opening the umbrella, then picks the follow-up
// from the state held before. A state other than RandomWalk or Idle gets no follow-up.
engine::Routine CivilianAgent::OpenUmbrella() {
    co_await engine::WaitSeconds(_botAIConfig ? _botAIConfig->fOpenUmbrellaDelay : 0);
    // The civilian may have died during the delay, so the owner is fetched and tested after the
    // wait, not before it.
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived()) co_return;
    // Must be read before OpenUmbrella replaces the state, because the choice after the second
    // wait depends on it.
    lastState = StateMech().CurrentState();
    if (lastState == AI_STATE::RandomWalk)
        if (BotMoveAgent* move = _botMoveAgent.get()) move->PauseMove();
    StateMech().SetNextState(AI_STATE::OpenUmbrella, false);
    if (engine::SceneObject* prop = Prop.get())
        if (auto* umbrella = prop->GetComponent<Umbrella>()) umbrella->Open();
    co_await engine::WaitSeconds(1);
    if (lastState == AI_STATE::RandomWalk) {
        if (BotMoveAgent* move = _botMoveAgent.get()) move->ContinueMove(0);
        StateMech().SetNextState(AI_STATE::OpenUmbrellaWalk, false);
        engine::Trace::Line("battle", "civilian " + gameObject()->name() + ": umbrella open, OpenUmbrellaWalk");
    } else if (lastState == AI_STATE::Idle) {
        StateMech().SetNextState(AI_STATE::OpenUmbrellaIdle, false);
        engine::Trace::Line("battle", "civilian " + gameObject()->name() + ": umbrella open, OpenUmbrellaIdle");
    }
}

// Weights the damage by zone and applies it, then scores a plain hit or goes through the kill:
// flags, death state, base call, points, ragdoll and sound.
void CivilianAgent::OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
                          BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
                          float strikeAmount, bool lockBlood) {
    ActionController* owner = AcOwner();
    if (!owner) return;
    if (!owner->IsAlived()) {
        OnDie(false);
        return;
    }
    if (UIAgent* bar = owner->SelfUIAgent()) bar->ShowPanel();
    const float weighted = damage * ZoneFactor(zone);
    ShowHurtState(zone == BodyType::Head ? "Head" : "Body");
    // The cut drops the fraction: 25 damage at a zone factor of 1.5 is 37.5 and costs 37. The
    // uncut value is kept for the execution tests.
    int d = static_cast<int>(weighted);
    const bool byLocal = IsLocalPlayerAgent(attacker);
    // The local player's shots cost a car no health; weighted keeps its value.
    if (owner->Type() == SPawnType::Car && byLocal) d = 0;
    owner->TakeDamage(attacker, static_cast<float>(-d));
    owner->TakeStrike(attacker, -strikeAmount, strikeType);
    if (lockBlood) {
        // A maximum of 500 gives 5.5, cut to 5; a maximum of 90 gives 0. This comes before the
        // IsAlived test that separates a hit from a kill.
        owner->HPChange(static_cast<float>(static_cast<int>(owner->HitPoint().Max() * 0.011f)));
        owner->SetInvincible(true, 100);
    }
    if (byLocal && weighted < kExecution_CivilianAgent)
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowDamageText(d, point, static_cast<int>(zone), critical);
    auto& game = PVEGameManager::Instance();
    Wexlo::AIAgent* attackerAgent = attacker ? attacker->AIAgent() : nullptr;
    if (owner->IsAlived()) {
        game.OnGetPoint(attackerAgent, owner, BattlePointType::Hit, point);
    } else {
        // Set on the agent and its owner alike, and before the base call, so code run by the death
        // can already read them. At most one of the three is true.
        _headshot = owner->_headshot = zone == BodyType::Head;
        _limbashot = owner->_limbashot = zone == BodyType::Limb;
        _chestshoot = owner->_chestshoot = zone == BodyType::Chest;
        game.OnKilledCivilianAgent(attackerAgent, owner, static_cast<int>(zone), point);
        // A limb kill uses the right arm death whichever limb was hit, and a zone other than head
        // or limb uses the chest death.
        StateMech().SetNextState(zone == BodyType::Head   ? AI_STATE::HeadDead
                                 : zone == BodyType::Limb ? AI_STATE::RArmDead
                                                          : AI_STATE::ChestDead,
                                 false);
        // The pawn is dead: the base records the attacker and runs the death.
        AIBehaviorAgent::OnHit(attacker, static_cast<float>(d), point, direction, zone, part, critical, strikeType,
                               strikeAmount, false);
        // Stays Kill unless a head zone with a known part was hit. A head hit of 500 at a factor
        // of 2 weighs 1000 and is an Execute; at 499 it weighs 998 and is a HeadShot.
        BattlePointType kind = BattlePointType::Kill;
        if (_headshot && part) {
            if (auto* hitZone = part->GetComponent<Wexlo::HitTriggerAgent>(); hitZone && hitZone->CanBreak())
                hitZone->OnBroken(part->transform().position());
            if (weighted < kExecution_CivilianAgent) {
                if (UIAgent* bar = owner->SelfUIAgent()) bar->ShowShootHead();
                kind = BattlePointType::HeadShot;
            } else {
                TaskEventData record;
                record.victim = owner;
                TaskManager::Instance().OnExecute(&record);
                kind = BattlePointType::Execute;
            }
        }
        game.OnGetPoint(attackerAgent, owner, kind, point);
        // The ragdoll is for deaths without an animation of their own: a headshot animation on a
        // headshot, a death animation or a close-up kill keeps it off.
        if (!(_headshot && _hasHeadshotAni) && !_hasDeadAni)
            if (RagdollAgent* ragdoll = owner->_ragdollAgent.get(); ragdoll && !IsCloseUpKill(attacker, false))
                ragdoll->ShowDead(part, direction, 25, point);
        if (BotSndEffect* snd = botSndEffect.get()) {
            if (weighted >= kExecution_CivilianAgent && !_hasHeadshotAni && _hasDeadAni)
                snd->PlayFloatSound();
            else snd->PlayDeadSound();
        }
    }
    if (owner->IsStricked()) EnterBreaking();
    if (byLocal) PVEGameManager::Instance().DataManager().OnPlayerShot(d);
}

// A hit on a dead civilian calls this again; the Rigidbody test keeps the prop from getting a
// second body.
void CivilianAgent::OnDie(bool isSuicide) {
    BotAgent::OnDie(isSuicide);
    if (engine::SceneObject* prop = Prop.get())
        if (!prop->GetComponent<engine::Rigidbody>()) prop->AddComponent<engine::Rigidbody>()->useGravity = true;
}

void CivilianAgent::OnRetreatSuccess() {
    TaskEventData escaped;
    escaped.victim = AcOwner();
    TaskManager::Instance().OnTargetEscape(&escaped);
    engine::Trace::Line("battle", "civilian " + gameObject()->name() + " escaped");
    Disabled();
}
