/*
 * Runs a friendly helper that looks for Enemy pawns, shoots in randomly chosen poses and halts for
 * a moment when hurt. Awake sets the group and mercenary type that OnBorn and SeekEnemy test
 * later. A hurt zeroes the navigation speed and starts a coroutine that puts it back; _hurtSpeed
 * and _isPlayingHurtAnim carry the state between the two. Death and destruction both take the
 * unit's pawn off the list of living pawns.
 */
#include "battle/actors/units/BotAgent_Microbot.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/interface/AIState.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "ui/widgets/ProgressBar.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/guns/Laser.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"

using Wexlo::GROUP_ID;

namespace {
const bool registered_BotAgent_Microbot =
    engine::ComponentRegistry::Register<BotAgent_Microbot>("BotAgent_Microbot");

constexpr float kFade_BotAgent_Microbot = 0.1f;
constexpr float kHurtSeconds = 0.5f;
// As a squared distance this reaches about 316 metres: an enemy 400 metres away gives 160000 and
// is not taken as the nearest.
constexpr float kFarthest = 99999;  // squared metres: the first bound of the nearest search
constexpr int kUnitClassSpared = 9;

// Answers 0 for a missing pawn or missing data, so a unit without data is not spared by the class
// test in SeekEnemy.
int UnitClassOf(Pawn* p) {
    const ActorData* data = p ? p->ConfigData().get() : nullptr;
    return data ? data->iUnitype : 0;
}
}  // namespace

void BotAgent_Microbot::Awake() {
    // The role comes from the scene object's name: "Police" anywhere in it, in this exact case, is
    // enough.
    isPolice = gameObject()->name().find("Police") != std::string::npos;
    if (isPolice)
        if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ShowAIState(static_cast<int>(Wexlo::AIState::ProtectPolice));
    BotAgent::Awake();
    // Set after the base Awake, so these values stand over whatever the base put there.
    mercenaryType = ElansType::Assist;
    _groupId = GROUP_ID::FriendlyForces;
}

void BotAgent_Microbot::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("searchRange", searchRange);
    f.Field("BeHurtChance", BeHurtChance);
    f.Field("isShowHp", isShowHp);
}

void BotAgent_Microbot::InitBot() {
    BotAgent::InitBot();
    if (!isShowHp) return;
    PVEUIManager* ui = PVEUIManager::Instance();
    BattleIndicator* bar = ui ? ui->indicator.get() : nullptr;
    // Without the UI manager or its indicator the ally gets no bar and is otherwise unaffected.
    if (!bar) return;
    if (Wexlo::ProgressBar* friendBar = bar->FrendPro.get()) friendBar->gameObject()->SetActive(true);
    bar->SetFrendPro(1);
    engine::Trace::Line("battle", "ally " + gameObject()->name() + ": friend bar on");
}

void BotAgent_Microbot::InitWeapons() {
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // Arms the first configured weapon; with no owner, no data or an empty list the id passed is
    // 0.
    ArmWith(data && !data->botWeaponIds.empty() ? data->botWeaponIds[0] : 0);
}

void BotAgent_Microbot::OnBorn() {
    BotAgent::OnBorn();
    if (_groupId != GROUP_ID::FriendlyForces) return;
    PVEWeaponManager* wm = _weaponManager.get();
    // The cast gives null both for no weapon and for another kind of gun, and the laser step is
    // then skipped.
    auto* rifle = dynamic_cast<Weapon_Snipe*>(wm ? wm->MasterWeapon() : nullptr);
    if (Laser* laser = rifle ? rifle->laser.get() : nullptr) {
        // The beam starts hidden and is taken off its parent, so it no longer moves along as a
        // child object.
        laser->gameObject()->SetActive(false);
        laser->transform().SetParent(nullptr, true);
    }
}

void BotAgent_Microbot::LeaveAlive() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    auto& alive = Pawn::AlivedPawns();
    // std::remove just shifts the kept entries forward, so erase has to cut off the tail. OnDie
    // and OnDestroy both come here; a second pass finds no entry and removes nothing.
    alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
}

void BotAgent_Microbot::OnDestroy() {
    LeaveAlive();
    BotAgent::OnDestroy();
}

void BotAgent_Microbot::OnDie(bool isSuicide) {
    // Off the list before the base death runs, so code there that walks the living pawns no longer
    // meets this one.
    LeaveAlive();
    BotAgent::OnDie(isSuicide);
}

void BotAgent_Microbot::SetTarget(Pawn* target) { Target(target); }

void BotAgent_Microbot::OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                              const engine::Vector3& direction, Wexlo::BodyType zone, engine::SceneObject* part,
                              bool critical, StrikeType /*strikeType*/, float /*strikeAmount*/, bool /*lockBlood*/) {
    // Calls AIBehaviorAgent's version directly and drops the strike type, strike amount and
    // lockBlood flag, passing None, 0 and false instead.
    AIBehaviorAgent::OnHit(attacker, damage, point, direction, zone, part, critical, StrikeType::None, 0, false);
}

Pawn* BotAgent_Microbot::SeekEnemy() {
    if (mercenaryType != ElansType::Assist) {
        // The behaviour agent's own search answers nothing.
        return nullptr;
    }
    const engine::Vector3 self = transform().position();
    Pawn* nearest = nullptr;
    float best = kFarthest;
    std::vector<Pawn*> candidates;
    for (const engine::Ref<Pawn>& ref : Pawn::AlivedPawns()) {
        Pawn* p = ref.get();
        Wexlo::AIAgent* agent = p ? p->AIAgent() : nullptr;
        // The group is read from the agent, so a pawn without one is passed over, like those of
        // other groups and of the spared class.
        if (!agent || agent->_groupId != GROUP_ID::Enemy || UnitClassOf(p) == kUnitClassSpared) continue;
        const float d = engine::SqrMagnitude(p->transform().position() - self);
        if (d < best) {
            best = d;
            nearest = p;
        }
        // Both sides are squared. With a searchRange of 20 the limit is 400: an enemy at 19 metres
        // gives 361 and is a candidate, one at exactly 20 is not.
        if (d < searchRange * searchRange) candidates.push_back(p);
    }
    std::vector<Pawn*> filtered = searchFilter.FilterUnits(candidates);
    Pawn* chosen = nullptr;
    if (!filtered.empty()) {
        SetTarget(filtered[engine::Random::Range(0, static_cast<int>(filtered.size()))]);
        chosen = filtered[engine::Random::Range(0, static_cast<int>(filtered.size()))];
    } else if (nearest) {
        // The fallback when the filter leaves nobody. This enemy may stand beyond searchRange or
        // be one the filter turned down.
        SetTarget(nearest);
        chosen = nearest;
    }
    if (chosen)
        engine::Trace::Line("battle", "ally " + gameObject()->name() + " targets " + chosen->gameObject()->name());
    // Null when no enemy was found; the target set earlier is then left unchanged.
    return chosen;
}

void BotAgent_Microbot::EnterHurtState(Callback /*callback*/) {
    // A dead unit must not fall back into a hurt clip or start a new wait.
    if (StateMech().CurrentState() == AI_STATE::Dead) return;
    BotMoveAgent* move = _botMoveAgent.get();
    engine::NavMeshAgent* nav = move ? move->NavAgent() : nullptr;
    // A hurt that starts inside another keeps the speed the first one saved.
    if (nav && !_isPlayingHurtAnim) {
        _hurtSpeed = nav->speed;
        nav->speed = 0;
    }
    _isPlayingHurtAnim = true;
    CrossFade("Base.Hurt.Default");
    _hurtAnimDuration = kHurtSeconds;
    // A new hit restarts the wait, so the earlier one cannot end the hurt too soon: hits at 0 and
    // 0.3 s end it at about 0.8 s, not at 0.5 s.
    if (_hurtWait) StopCoroutine(_hurtWait);
    _hurtWait = StartCoroutine(HurtWait());
}

engine::Routine BotAgent_Microbot::HurtWait() {
    co_await engine::WaitSeconds(_hurtAnimDuration);
    ActionController* owner = AcOwner();
    // A unit that died while hurt keeps speed 0 and its present clip; just the flag below is
    // cleared.
    if (owner && owner->IsAlived()) {
        // Walking needs its clip back because the hurt clip replaced it; for another earlier state
        // no clip is started here.
        if (beforeHurtState == AI_STATE::Move) CrossFade("Base.Move.Default");
        BotMoveAgent* move = _botMoveAgent.get();
        if (engine::NavMeshAgent* nav = move ? move->NavAgent() : nullptr) {
            nav->speed = _hurtSpeed;
            _hurtSpeed = 0;
        }
    }
    _isPlayingHurtAnim = false;
}

void BotAgent_Microbot::OnPathMoveEnd() {
    // The conditional makes a temporary string, and binding it to the const reference keeps it
    // alive to the end of the function.
    const std::string& after = _botAIConfig ? _botAIConfig->fAfterArrival : std::string();
    // Only the first character decides: "3" and "35" go on to the informer, "13" goes to the base.
    // The empty test comes first, so an absent configuration also ends in the base.
    if (after.empty() || after[0] != '3') {
        BotAgent::OnPathMoveEnd();
        return;
    }
    StateMech().SetNextState(AI_STATE::Idle, false);
    SetTarget(GetNearnestPawnByType(SPawnType::Informer));
    // The kill is put off by the configured time after arrival, so the unit first stands idle with
    // the informer as its target.
    Invoke("KillInformer", AfterArrivalSeconds());
}

// Folds the poses into three clips, and side and forceStand play no part. Crouch keeps the running
// clip, yet the weapon hand is still updated and the answer is still true.
bool BotAgent_Microbot::ChooseShootingPose(EHiddenPoseType pose, bool /*right*/, bool /*forceStand*/) {
    if (::AniAgent* ani = AniAgent()) {
        switch (pose) {
            case EHiddenPoseType::None:
                ani->CrossFade("Base.Shot.Aim", kFade_BotAgent_Microbot);
                break;
            case EHiddenPoseType::Crouch_L:
            case EHiddenPoseType::Stand_L:
                ani->CrossFade("Base.Shot.Crouch_L", kFade_BotAgent_Microbot);
                break;
            case EHiddenPoseType::Crouch_R:
            case EHiddenPoseType::Stand_Shoot:
            case EHiddenPoseType::Stand_R:
                ani->CrossFade("Base.Shot.Stand_R", kFade_BotAgent_Microbot);
                break;
            case EHiddenPoseType::Crouch: break;
        }
    }
    UpdateWeaponHand(Wexlo::CheckWeaponHandType::StartShooting, pose);
    return true;
}

void BotAgent_Microbot::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    // Without an animation agent the method ends here, so the laser at the bottom is not switched
    // either.
    if (!ani) return;
    auto fade = [ani](const std::string& s) { ani->CrossFade(s, kFade_BotAgent_Microbot); };
    switch (state) {
        case AI_STATE::Idle: fade("Base.Idle"); break;
        case AI_STATE::Std:
        case AI_STATE::Bazooka: fade("Base.Hide.Stand_Shoot"); break;
        case AI_STATE::Hiding: Hide(); break;
        case AI_STATE::Move: fade("Base.Move.Default"); break;
        case AI_STATE::AttackMove: fade("Base.Move.Attack"); break;
        case AI_STATE::Dead: fade("Base.Dead.Default"); break;
        case AI_STATE::HeadDead: fade(Numbered("Base.Dead.death_head", 3)); break;
        case AI_STATE::RArmDead: fade(Numbered("Base.Dead.death_arm_R", 2)); break;
        case AI_STATE::LArmDead: fade(Numbered("Base.Dead.death_arm_L", 2)); break;
        case AI_STATE::LLegDead: fade(Numbered("Base.Dead.death_leg_L", 2)); break;
        case AI_STATE::RLegDead: fade(Numbered("Base.Dead.death_leg_R", 2)); break;
        case AI_STATE::ChestDead: fade(Numbered("Base.Dead.death_chest", 2)); break;
        case AI_STATE::Firing:
        case AI_STATE::Aim: {
            ani->needUpdateRotation = true;
            static const EHiddenPoseType poses[] = {EHiddenPoseType::Stand_Shoot, EHiddenPoseType::Crouch_L,
                                                    EHiddenPoseType::Crouch_R};
            // The draw is an index into the three poses. 0 and 2 both end in the Stand_R clip and
            // 1 in Crouch_L, so the standing clip comes up about twice as often.
            const int r = engine::Random::Range(0, 3);
            ChooseShootingPose(poses[r], true, r == 0);
            break;
        }
        case AI_STATE::Detecting:
            ani->needUpdateRotation = true;
            // Without both a bunker and a target the present clip goes on, though the rotation
            // updates are already on.
            if (CurAtkBunker() && Target()) ChooseShootingPose(EHiddenPoseType::Stand_L, false, false);
            break;
        case AI_STATE::FixBomb: fade("Base.Bomb_Set"); break;
        case AI_STATE::BegGrab: fade("Base.Dead.Grab01"); break;
        case AI_STATE::SquatWarning: fade("Base.SquatWarning"); break;
        case AI_STATE::StandWarning: fade("Base.StandWarning"); break;
        case AI_STATE::HeadBeHit:
        case AI_STATE::BodyBeHit: {
            // The soldier's hurt poses, also while climbing.
            const bool climbing = OnClimb;
            // The base handles the hit with OnClimb off, and the saved value is put back right
            // after, so the unit's climb goes on as before.
            OnClimb = false;
            BotAgent::OnTaskEnter(state);
            OnClimb = climbing;
            break;
        }
        case AI_STATE::RandomWalk: fade(Numbered("Base.PatrolRandom.State", 5)); break;
        case AI_STATE::RandomIdle: fade(Numbered("Base.IdleRandom.State", 5)); break;
        case AI_STATE::Defense: fade("Base.Defense"); break;
        default: break;
    }
    // Worked out on each entry, so moving from a sighted state to another kind hides the laser
    // without help from OnTaskQuit.
    const bool sighted = state == AI_STATE::Firing || state == AI_STATE::Detecting || state == AI_STATE::Aim;
    if (HWeapon* gun = MasterWeapon(); gun && gun->IsSnipeGun())
        if (auto* rifle = dynamic_cast<Weapon_Snipe*>(gun)) rifle->setLaserRayVisible(sighted);
}

void BotAgent_Microbot::OnTaskQuit(AI_STATE state) { BotAgent::OnTaskQuit(state); }
