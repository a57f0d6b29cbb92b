/*
 * Turns the stages of a cast into a carried object and then a throw. PrepareCast loads the object,
 * hangs it on the pawn and picks the target point; DoCast starts the throw clip and schedules
 * ThrowJet; ThrowJet detaches the object, launches it and lets go. The held reference, _ball or
 * _jet, ties the steps together: while it is set the object is still carried and a cancel must
 * dispose of it, and once it is empty ThrowJet does nothing. The walking bomb throws nothing and
 * only hands its numbers to its pawn.
 */
#include "battle/scripting/skills/enemy/ThrownSkills.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/scripting/objects/BombActionController.h"
#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/stage/ActorData.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
using engine::ComponentRegistry;
const bool registered_ThrownSkills = ComponentRegistry::Register<ThrowSuperBomb>("ThrowSuperBomb") &&
                                     ComponentRegistry::Register<ZombieSkill_jet>("ZombieSkill_jet") &&
                                     ComponentRegistry::Register<ZombieSkill_hjet>("ZombieSkill_hjet") &&
                                     ComponentRegistry::Register<ZombieSkill_bomb>("ZombieSkill_bomb");

// Seconds between the start of the throw clip and the release.
constexpr float kThrowDelay = 0.3f;
constexpr int kWormSkill = 6037;

// A carried object that will never fly.
void Discard_ThrownSkills(engine::Ref<engine::SceneObject>& carried) {
    if (engine::SceneObject* obj = carried.get()) {
        // Hidden before the removal, so it is out of sight however soon the destruction takes
        // effect.
        obj->SetActive(false);
        engine::SceneObject::Destroy(obj);
    }
    carried.reset();
}
}  // namespace

// --- the energy ball ---

ThrowSuperBomb::ThrowSuperBomb() {
    // The name must match the string given to Invoke and CancelInvoke, which find the method by
    // it.
    RegisterMethod("ThrowJet", [this] { ThrowJet(); });
}

void ThrowSuperBomb::InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) {
    HSkillRoutine::InitWithData(owner, row, skillPower, type);
}

void ThrowSuperBomb::Awake() {
    HSkillRoutine::Awake();
    // OnDestroy must unregister with the same event name and handler, or the dispatcher would keep
    // a callback into a destroyed routine.
    EventDispatcher::RegEvent("SomeEnemyDead", engine::Handler::Of(this, &ThrowSuperBomb::OnOwnerDie));
}

void ThrowSuperBomb::OnDestroy() {
    EventDispatcher::UnRegEvent("SomeEnemyDead", engine::Handler::Of(this, &ThrowSuperBomb::OnOwnerDie));
    HSkillRoutine::OnDestroy();
}

engine::SceneObject* ThrowSuperBomb::GetGrenadePrefabByType() {
    // Types 2 and 3 have their own objects and every other type gets the default. Type 3 also
    // changes the hold point and the clips, so a new type may need changes in PrepareCast and
    // DoCast as well.
    const char* path = _skillType == 2 ? "Item/Boss_Worm_attack02" : _skillType == 3 ? "Item/Boss_Worm_zadi" : "Item/SuperBall";
    return enemyskills::LoadItem(path);
}

engine::Vector3 ThrowSuperBomb::CalcVelocity(const engine::Vector3& from, const engine::Vector3& to) const {
    return enemyskills::CalcVelocity(from, to, lob);
}

void ThrowSuperBomb::PrepareCast() {
    HSkillRoutine::PrepareCast();
    // The base call can leave the routine in NONE; then there is no cast to prepare, and no ball
    // may be loaded.
    if (_state == State::NONE) return;
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayCharge();
    enemyskills::CrossFade(*this, _skillType == 3 ? "Base.SuperGrenade.Pre" : "Base.Grenade.Pre", 0);
    ActionController* pawn = playerskills::OwnerPawn(*this);
    // A ball still held from an earlier preparation is kept, not loaded twice.
    if (!_ball) {
        _ball = GetGrenadePrefabByType();
        if (engine::SceneObject* ball = _ball.get()) {
            // Type 3 hangs on the back and the others on the head; a pawn without that point
            // carries the ball on its own object.
            engine::SceneObject* at = pawn ? (_skillType == 3 ? pawn->_back.get() : pawn->_head.get()) : nullptr;
            enemyskills::Hang(ball, at ? at : pawn ? pawn->gameObject() : nullptr);
            if (auto* controller = ball->GetComponent<BallController>()) {
                controller->Init(_id);
                controller->_damage = static_cast<float>(_damage);
                controller->_damageRadius = _damageRange;
                controller->_acOwner = pawn;
            }
        }
    }
    // The aim point is fixed now. ThrowJet does not look again, so a player who moves during the
    // charge is not followed.
    _targetPosition = enemyskills::PlayerCoverPosition();
}

void ThrowSuperBomb::OnPrepare() {
    // Opens the time in which the owner's death also destroys the carried ball; ThrowJet closes
    // it.
    _canHurt = true;
    HSkillRoutine::OnPrepare();
}

bool ThrowSuperBomb::OwnerIsBrokenWorm() const {
    const auto* worm = dynamic_cast<const AIBoss_Worm*>(_owner.get());
    return worm && worm->HasBroken();
}

void ThrowSuperBomb::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "ThrowSuperBomb");
    enemyskills::CrossFade(*this, _skillType == 3 ? "Base.SuperGrenade.Throw" : "Base.Grenade.Throw", 0);
    _drawLine = false;
    // Only this one skill is withheld from a broken worm. OnCancel discards the ball and starts
    // the cooldown, and returning here leaves ThrowJet unscheduled.
    if (OwnerIsBrokenWorm() && _id == kWormSkill) {
        OnCancel();
        return;
    }
    Invoke("ThrowJet", kThrowDelay);
}

void ThrowSuperBomb::ThrowJet() {
    // Nothing carried (cancelled, or the owner died in the delay): nothing to throw.
    engine::SceneObject* ball = _ball.get();
    if (!ball) return;
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayAttack(-1);
    ball->transform().SetParent(nullptr, true);
    const engine::Vector3 from = ball->transform().position();
    // Aims one unit above the target and 2.5 units short of it along the line of flight. From (0,
    // 0, 0) to a target at (10, 0, 0) the aim is (10, 1, 0) - (2.5, 0, 0) = (7.5, 1, 0).
    const engine::Vector3 aim =
        _targetPosition + engine::Vector3(0, 1, 0) - engine::Normalize(_targetPosition - from) * 2.5f;
    enemyskills::Launch(ball, true, CalcVelocity(from, aim));
    DrawRang();
    // With the default lob of 1.4 seconds, the marker outlasts the flight to the aim point by
    // about 0.6 seconds.
    DestoryRang(2);
    if (auto* controller = ball->GetComponent<BallController>()) {
        controller->Init(_id);
        controller->_damageRadius = _damageRange;
        controller->Fire(_targetPosition);
    }
    enemyskills::TraceThrow(*this, ball, lob, _targetPosition);
    // The ball is now on its own: with the reference empty, a later cancel or the owner's death
    // cannot remove it in flight.
    _ball.reset();
    _canHurt = false;
}

void ThrowSuperBomb::DrawRang() {
    if (engine::SceneObject* marker = enemyskills::DrawRanger(*this, _damageRange, _targetPosition))
        _rangeDrawer = marker;
}

void ThrowSuperBomb::DestoryRang(float delay) {
    if (engine::SceneObject* marker = _rangeDrawer.get()) engine::SceneObject::Destroy(marker, delay);
}

void ThrowSuperBomb::OnPost() {
    HSkillRoutine::OnPost();
    DestoryRang(3);
}

void ThrowSuperBomb::OnFinish() {
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->StopPlayCharge();
    HSkillRoutine::OnFinish();
}

void ThrowSuperBomb::OnCancel() {
    HSkillRoutine::OnCancel();
    // Without this, a throw still pending from the cancelled cast could release the ball of a new
    // one too early.
    CancelInvoke("ThrowJet");
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->StopPlayCharge();
    // A cancelled throw costs the cooldown too, counted from this moment.
    _lastCastTime = engine::Time::time();
    _inCD = true;
    Discard_ThrownSkills(_ball);
    enemyskills::TraceCancel(*this);
}

MaybeOptions ThrowSuperBomb::OnOwnerDie(bool /*hasCallBack*/, const MaybeOptions& options) {
    Wexlo::AIAgent* dying = nullptr;
    if (options && !options->empty()) {
        // The cast yields null unless the first option holds exactly an AIAgent pointer; a pointer
        // stored under a derived type would not match, and the event would then count as nobody's
        // death here.
        if (auto* const* agent = std::any_cast<Wexlo::AIAgent*>(&(*options)[0])) dying = *agent;
    }
    if (dying && dying == _owner.get() && _ball && _canHurt) {
        if (auto* controller = _ball->GetComponent<BallController>()) controller->KillSelf();
        // Let go before Cancel, so that OnCancel's discard does not touch a ball that KillSelf has
        // already dealt with.
        _ball.reset();
        Cancel();
    }
    // Every enemy's death takes the marker away.
    DestoryRang(0);
    return std::nullopt;
}

void ThrowSuperBomb::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Field("lob", lob);
}

// --- the zombies' jets ---

ZombieSkillJetBase::ZombieSkillJetBase() {
    RegisterMethod("ThrowJet", [this] { ThrowJet(); });
}

engine::Vector3 ZombieSkillJetBase::CalcVelocity(const engine::Vector3& from, const engine::Vector3& to) const {
    return enemyskills::CalcVelocity(from, to, lob);
}

void ZombieSkillJetBase::PrepareCast() {
    HSkillRoutine::PrepareCast();
    if (_state == State::NONE) return;
    if (!_jet) {
        _jet = enemyskills::LoadItem(JetTemplate());
        enemyskills::Hang(_jet.get(), HoldPoint());
    }
    Wexlo::AIAgent* owner = _owner.get();
    // The owner's current target comes first; the player's cover position serves when there is no
    // owner or no target.
    if (Pawn* target = owner ? owner->Target() : nullptr)
        _targetPosition = target->gameObject()->transform().position();
    else
        _targetPosition = enemyskills::PlayerCoverPosition();
}

void ZombieSkillJetBase::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, HitSoundFirst() ? "ZombieSkill_hjet" : "ZombieSkill_jet");
    enemyskills::CrossFade(*this, "Base.Grenade_Throw", 0);
    _drawLine = false;
    // The object stays in the pawn's hold during the delay, and OnCancel can still stop the
    // release.
    Invoke("ThrowJet", kThrowDelay);
}

void ZombieSkillJetBase::ThrowJet() {
    engine::SceneObject* jet = _jet.get();
    if (!jet) return;
    BotSndEffect* snd = enemyskills::BotSound(*this);
    if (HitSoundFirst() && snd) snd->PlayHit();
    auto* controller = jet->GetComponent<GrenadeController>();
    // The jet gets its damage and radius only at the release, while the energy ball gets its
    // damage when it is hung. An object without this controller is still launched, just without
    // these numbers.
    if (controller) {
        controller->SkillID(_id);
        controller->Init(_id);
        controller->_damage = static_cast<float>(_damage);
        controller->_damageRadius = _damageRange;
    }
    jet->transform().SetParent(nullptr, true);
    if (!HitSoundFirst() && snd) snd->PlayAttack(-1);
    // The cast's target where it stands now, else where the preparation found it.
    if (engine::SceneObject* target = _skillTarget.get()) _targetPosition = target->transform().position();
    enemyskills::Launch(jet, true, CalcVelocity(jet->transform().position(), _targetPosition));
    _drawLine = true;
    if (controller) {
        controller->_rangDrawer.reset();
        controller->_acOwner = playerskills::OwnerPawn(*this);
        controller->Fire(_targetPosition);
    }
    enemyskills::TraceThrow(*this, jet, lob, _targetPosition);
    // From here OnCancel finds nothing to discard, so the flying jet is left alone.
    _jet.reset();
}

void ZombieSkillJetBase::OnCancel() {
    HSkillRoutine::OnCancel();
    // Stops a release that is still waiting out the delay; the lines below put the skill on
    // cooldown as if it had been thrown.
    CancelInvoke("ThrowJet");
    _lastCastTime = engine::Time::time();
    _inCD = true;
    Discard_ThrownSkills(_jet);
    enemyskills::TraceCancel(*this);
}

void ZombieSkillJetBase::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Field("lob", lob);
}

engine::SceneObject* ZombieSkill_jet::HoldPoint() const {
    ActionController* pawn = playerskills::OwnerPawn(*this);
    // Falls back to the pawn's own object when it has no head point, and to null only without a
    // pawn.
    return pawn ? (pawn->_head ? pawn->_head.get() : pawn->gameObject()) : nullptr;
}

void ZombieSkill_jet::Serialize(engine::Fields& f) {
    ZombieSkillJetBase::Serialize(f);
    f.Field("_beSmallJet", _beSmallJet);
}

engine::SceneObject* ZombieSkill_hjet::HoldPoint() const {
    ActionController* pawn = playerskills::OwnerPawn(*this);
    return pawn ? (pawn->_leftHand ? pawn->_leftHand.get() : pawn->gameObject()) : nullptr;
}

// --- the walking bomb ---

void ZombieSkill_bomb::InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) {
    HSkillRoutine::InitWithData(owner, row, skillPower, type);
    auto* bomb = dynamic_cast<BombActionController*>(playerskills::OwnerPawn(*this));
    // A pawn of another kind is left untouched and _bombController stays as it was.
    if (!bomb) return;
    _bombController = bomb;
    bomb->_damage = static_cast<float>(_damage);
    const float power = bomb->ConfigData() ? bomb->ConfigData()->fSkillPowerFactor : 0;
    // The pawn's factor widens the blast: a range of 3 with a factor of 0.5 gives 3 * 1.5 = 4.5.
    // Without config data the factor is 0 and the range stays 3.
    bomb->_damageRadius = _damageRange * (1 + power);
}

void ZombieSkill_bomb::Cast(const engine::Vector3& destination) {
    // A request during the cooldown or a running cast is dropped silently.
    if (!CanUse()) return;
    HSkillRoutine::Cast(destination);
}
