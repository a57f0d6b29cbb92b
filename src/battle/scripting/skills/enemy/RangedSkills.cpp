/*
 * Runs ranged enemy casts in two stages: PrepareCast shows the warning or pose, and DoCast starts
 * a named timer whose callback makes the projectile or the spiders. Each class registers that
 * callback in its constructor, under the name Invoke and CancelInvoke use. Positions stored during
 * the preparation are read again by the callback, so movement in between does not shift them.
 * Cancelling stops a callback that is still waiting. The poison blob comes from the effect pool,
 * while the blast, the needle and the spiders are fresh instances.
 */
#include "battle/scripting/skills/enemy/RangedSkills.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/actors/player/Bunker.h"
#include "battle/scripting/objects/ShootablePawns.h"
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"
#include "battle/scripting/skills/enemy/SkillProjectiles.h"
#include "battle/scripting/skills/items/LineMoveToAtkController.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"
#include "resources/ResManager.h"
#include "engine/assets/Assets.h"

namespace {
using engine::ComponentRegistry;
const bool registered_RangedSkills = ComponentRegistry::Register<SkillFlyPoisonAtk>("SkillFlyPoisonAtk") &&
                                     ComponentRegistry::Register<SkillFlySoundAtk>("SkillFlySoundAtk") &&
                                     ComponentRegistry::Register<Needling>("Needling") &&
                                     ComponentRegistry::Register<FireSpiderEX>("FireSpiderEX");

// Seconds from DoCast to the launch, shared by the needle and the spiders.
constexpr float kLaunchDelay = 0.3f;
constexpr float kSoundBlastRadius = 2;  // whatever the marker shows
const engine::Quaternion kNoTurn{1, 0, 0, 0};

// Prefers the pawn's skill point, then the owner's own transform. The result is null without
// either, which PositionOf_RangedSkills turns into the origin.
engine::Transform* StartPointOf(const HSkillRoutine& routine) {
    ActionController* pawn = playerskills::OwnerPawn(routine);
    if (pawn && pawn->skillPoint) return &pawn->skillPoint->transform();
    return routine.Owner() ? &routine.Owner()->transform() : nullptr;
}

engine::Vector3 PositionOf_RangedSkills(const engine::Transform* t) {
    return t ? t->position() : engine::Vector3(0, 0, 0);
}

// The cast target's position, or the local player's.
engine::Vector3 CastTargetPosition(const HSkillRoutine& routine) {
    if (engine::SceneObject* target = routine._skillTarget.get()) return target->transform().position();
    return enemyskills::LocalPlayerPosition();
}

void SpawnPooledEffect(const std::string& path, const engine::Vector3& at, float seconds) {
    if (path.empty()) return;
    // Spawn and Despawn must name the same pool type, so that the effect returns to the pool it
    // came from.
    if (engine::SceneObject* effect = PoolUtils::Spawn(path, at, kNoTurn, EPoolType::Effect))
        PoolUtils::Despawn(effect, seconds, EPoolType::Effect);
}

void Discard_RangedSkills(engine::Ref<engine::SceneObject>& obj) {
    if (engine::SceneObject* o = obj.get()) {
        // Deactivated first, so the object is out of play even if the engine carries out the
        // destruction later.
        o->SetActive(false);
        engine::SceneObject::Destroy(o);
    }
    obj.reset();
}
}  // namespace

// --- poison blob ---

SkillFlyPoisonAtk::SkillFlyPoisonAtk() { RegisterMethod("RealSkillCast", [this] { RealSkillCast(); }); }

engine::Transform* SkillFlyPoisonAtk::GetSkillStartPoint() const { return StartPointOf(*this); }

void SkillFlyPoisonAtk::PrepareCast() {
    HSkillRoutine::PrepareCast();
    if (_state != State::NONE) PlayPrepareEffect();
}

void SkillFlyPoisonAtk::PlayPrepareEffect() {
    if (skillPrepareEffect.empty()) return;
    const engine::Vector3 start = PositionOf_RangedSkills(GetSkillStartPoint());
    _targetPosition = CastTargetPosition(*this);
    // Moves the start 0.1 towards the target: from (0, 1, 0) with the target at (10, 1, 0) it
    // becomes (0.1, 1, 0). The point is kept because RealSkillCast launches the blob from it.
    _startPoint = start + engine::Normalize(_targetPosition - start) * 0.1f;
    SpawnPooledEffect(skillPrepareEffect, _startPoint, _prepareDuration);
}

void SkillFlyPoisonAtk::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "SkillFlyPoisonAtk");
    // Without a target the base cast has still run, but no animation, sound or launch follows.
    if (!_skillTarget) return;
    enemyskills::CrossFade(*this, "Base.UseSkill.Cast", 0.1f);
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayAttack(-1);
    // The name has to match the one registered in the constructor and the one OnCancel passes to
    // CancelInvoke. The delay gives the cast animation time to play before the blob leaves.
    Invoke("RealSkillCast", castAniSecs);
}

void SkillFlyPoisonAtk::RealSkillCast() {
    engine::SceneObject* blob = PoolUtils::Spawn(skillPrefab, _startPoint, kNoTurn, EPoolType::Effect);
    if (!blob) return;
    auto* controller = blob->GetComponent<LineMoveToAtkController>();
    if (!controller) {
        // The blob was taken from the pool, so it is handed back rather than destroyed.
        PoolUtils::Despawn(blob, EPoolType::Effect);
        return;
    }
    // Looked up only now, after the delay. The blob is given the pawn itself, not the position
    // stored during the preparation.
    Pawn* target = enemyskills::PawnOf(_skillTarget.get());
    // The values go in by position. The cast hands the caster over as a Pawn pointer, the same
    // static type as the target, and not as an ActionController pointer.
    controller->Init(Options{static_cast<Pawn*>(playerskills::OwnerPawn(*this)), target, _startPoint, _damageRange,
                             static_cast<float>(_damage)});
    controller->Fire();
}

void SkillFlyPoisonAtk::DrawRanger() {
    // The target position goes in as an offset, so it is added to wherever the marker template
    // itself stands.
    if (engine::SceneObject* marker = enemyskills::DrawRanger(*this, _damageRange, _targetPosition))
        _rangeDrawer = marker;
}

void SkillFlyPoisonAtk::OnFinish() {
    HSkillRoutine::OnFinish();
    if (engine::SceneObject* marker = _rangeDrawer.get()) engine::SceneObject::Destroy(marker);
}

void SkillFlyPoisonAtk::OnCancel() {
    HSkillRoutine::OnCancel();
    // A cancel can come while the launch is still waiting, up to castAniSecs after DoCast; without
    // this the blob would fly from a cancelled cast.
    CancelInvoke("RealSkillCast");
    enemyskills::TraceCancel(*this);
}

void SkillFlyPoisonAtk::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("skillPrepareEffect", skillPrepareEffect);
    f.Asset("skillPrefab", skillPrefab);
    f.Field("castAniSecs", castAniSecs);
}

// --- sound blast ---

SkillFlySoundAtk::SkillFlySoundAtk() { RegisterMethod("RealSkillCast", [this] { RealSkillCast(); }); }

engine::Transform* SkillFlySoundAtk::GetSkillStartPoint() const { return StartPointOf(*this); }

void SkillFlySoundAtk::PrepareCast() {
    HSkillRoutine::PrepareCast();
    if (_state == State::NONE) return;
    // Goes before DrawRang because, when it has an effect to play, it also sets the
    // _targetPosition at which the marker is drawn.
    PlayPrepareEffect();
    DrawRang();
    // Schedules the removal as soon as the marker exists. OnPost asks for it without delay, but
    // OnCancel does not touch the marker, so this timer also covers a cancelled cast.
    DestoryRang(4);
}

void SkillFlySoundAtk::PlayPrepareEffect() {
    if (skillPrepareEffect.empty()) return;
    // The aim is fixed here: the blast is later fired at this spot, even if the target has walked
    // away. The effect itself plays at the caster's start point.
    _targetPosition = CastTargetPosition(*this);
    SpawnPooledEffect(skillPrepareEffect, PositionOf_RangedSkills(GetSkillStartPoint()), _prepareDuration);
}

void SkillFlySoundAtk::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "SkillFlySoundAtk");
    if (!_skillTarget) return;
    enemyskills::CrossFade(*this, "Base.UseSkill.Cast", 0.1f);
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayHit();
    Invoke("RealSkillCast", castAniSecs);
}

void SkillFlySoundAtk::OnPost() {
    HSkillRoutine::OnPost();
    DestoryRang(0);
}

void SkillFlySoundAtk::RealSkillCast() {
    engine::TemplatePtr tpl = engine::Templates::Load(skillPrefab);
    engine::SceneObject* blast =
        tpl ? engine::Instantiate(tpl, PositionOf_RangedSkills(GetSkillStartPoint()), kNoTurn) : nullptr;
    if (!blast) return;
    auto* item = blast->GetComponent<SkillItemLineToTarget>();
    if (!item) {
        // Made here, not taken from a pool: it goes at once.
        engine::SceneObject::Destroy(blast);
        return;
    }
    // The id, the owner, the radius and the damage are all in place before Fire, which is given
    // only the target position.
    item->Init(_id);
    item->_acOwner = playerskills::OwnerPawn(*this);
    item->_damageRadius = kSoundBlastRadius;
    item->_damage = static_cast<float>(_damage);
    item->Fire(_targetPosition);
}

void SkillFlySoundAtk::DrawRang() {
    if (engine::SceneObject* marker = enemyskills::DrawRanger(*this, _damageRange, _targetPosition))
        _rangeDrawer = marker;
}

void SkillFlySoundAtk::DestoryRang(float delay) {
    if (engine::SceneObject* marker = _rangeDrawer.get()) engine::SceneObject::Destroy(marker, delay);
}

void SkillFlySoundAtk::OnCancel() {
    HSkillRoutine::OnCancel();
    // Keeps a blast that is still waiting out castAniSecs from being made after the cancel.
    CancelInvoke("RealSkillCast");
    enemyskills::TraceCancel(*this);
}

void SkillFlySoundAtk::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("skillPrepareEffect", skillPrepareEffect);
    f.Asset("skillPrefab", skillPrefab);
    f.Field("castAniSecs", castAniSecs);
}

// --- needle ---

Needling::Needling() { RegisterMethod("FireNeedling", [this] { FireNeedling(); }); }

void Needling::PrepareCast() {
    HSkillRoutine::PrepareCast();
    if (_state == State::NONE) return;
    engine::SceneObject* target = _skillTarget.get();
    // Two ways lead to the player: the target object may carry the player's agent itself, or only
    // a pawn that knows its agent. A target that is no player ends as null in both.
    auto* player = target ? dynamic_cast<AIPlayerBase*>(target->GetComponent<Wexlo::AIAgent>()) : nullptr;
    if (!player) {
        Pawn* pawn = enemyskills::PawnOf(target);
        player = pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
    }
    Bunker* cover = player ? player->CurrentBunker() : nullptr;
    // Aims at the cover, not at the player behind it. Without cover the aim falls back to the
    // local player, whoever the cast target was. The position is taken once, so the needle goes to
    // this place even if the player changes cover before the launch.
    _targetPosition = cover ? cover->transform().position() : enemyskills::LocalPlayerPosition();
    enemyskills::CrossFade(*this, "Base.Needling_pre", 0);
}

void Needling::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "Needling");
    _drawLine = false;
    Invoke("FireNeedling", kLaunchDelay);
}

void Needling::FireNeedling() {
    ActionController* pawn = playerskills::OwnerPawn(*this);
    if (!_needling) {
        _needling = enemyskills::LoadItem("Item/Needling");
        // Hanging the needle under the pawn puts it at the pawn's position, which is where the
        // flight starts.
        enemyskills::Hang(_needling.get(), pawn ? pawn->gameObject() : nullptr);
    }
    engine::SceneObject* needle = _needling.get();
    if (!needle) return;
    auto* controller = needle->GetComponent<NeedlingController>();
    if (controller) {
        controller->Init(_id);
        controller->_damage = static_cast<float>(_damage);
        controller->_damageRadius = _damageRange;
        controller->_acOwner = pawn;
    }
    engine::Vector3 flat = _targetPosition - transform().position();
    // Dropping the height and switching gravity off keeps the flight level. From (0, 2, 0) to (6,
    // 0, 8) the difference (6, -2, 8) becomes (6, 0, 8), its direction (0.6, 0, 0.8), and a
    // _movSpeed of 10 gives the velocity (6, 0, 8). Without a controller the speed is 1.
    flat.y = 0;
    enemyskills::Launch(needle, false, engine::Normalize(flat) * (controller ? controller->_movSpeed : 1.0f));
    // Detached with its world position kept, so the needle no longer follows the pawn's movements.
    needle->transform().SetParent(nullptr, true);
    if (controller) {
        // The marker is handed to the controller, not kept by the routine. The last argument asks
        // for the player marker, although the caster may be an enemy.
        controller->_rangDrawer = enemyskills::DrawRanger(*this, _damageRange, _targetPosition, true);
        controller->Fire(_targetPosition);
    }
    // The needle is not lobbed, so it passes a flight time of 0 and the line reads "in 0 steps".
    enemyskills::TraceThrow(*this, needle, 0, _targetPosition);
    // Lets go of the launched needle: a later cancel then leaves it flying, and the next cast
    // loads a new one.
    _needling.reset();
}

void Needling::OnCancel() {
    HSkillRoutine::OnCancel();
    CancelInvoke("FireNeedling");
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->StopPlayCharge();
    // Starts the cooldown from the moment of the cancel, so a broken-off cast has to be waited out
    // too.
    _lastCastTime = engine::Time::time();
    _inCD = true;
    Discard_RangedSkills(_needling);
    enemyskills::TraceCancel(*this);
}

// --- spiders ---

FireSpiderEX::FireSpiderEX() { RegisterMethod("FireNeedling", [this] { FireNeedling(); }); }

void FireSpiderEX::PrepareCast() {
    HSkillRoutine::PrepareCast();
    if (_state == State::NONE) return;
    ActionController* pawn = playerskills::OwnerPawn(*this);
    // The summon effect marks the pawn's position for 2 seconds; without a pawn it is left out.
    if (pawn) SpawnPooledEffect(_summonEffect, pawn->gameObject()->transform().position(), 2);
    enemyskills::CrossFade(*this, "Base.Attack.1", 0.1f);
}

void FireSpiderEX::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "FireSpiderEX");
    _drawLine = false;
    if (BotSndEffect* snd = enemyskills::BotSound(*this)) snd->PlayHit();
    Invoke("FireNeedling", kLaunchDelay);
}

void FireSpiderEX::FireNeedling() {
    ActionController* pawn = playerskills::OwnerPawn(*this);
    // The spiders appear around the pawn's position at launch, not at the time of the preparation;
    // without a pawn the ring lies around the origin.
    const engine::Vector3 centre = pawn ? pawn->gameObject()->transform().position() : engine::Vector3(0, 0, 0);
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load("Item/SpiderEX", false));
    int made = 0;
    // A missing template ends the loop before its first turn, and the log line then reports 0
    // spiders. A _maxCount of 0 has the same result.
    for (int i = 0; i < _maxCount && tpl; ++i) {
        const float degrees = static_cast<float>(engine::Random::Range(0, 360));
        // Turns a forward arm of length _bornRaduis about the vertical axis: 180 degrees with a
        // radius of 5 gives centre + (0, 0, -5). Each angle is drawn on its own, so the spiders
        // are not evenly spaced and two may share a spot.
        const engine::Vector3 at = centre + engine::AngleAxis(degrees, {0, 1, 0}) * engine::Vector3(0, 0, _bornRaduis);
        engine::SceneObject* spider = engine::Instantiate(tpl, at, kNoTurn);
        if (!spider) continue;
        // The controller and the shootable part are both optional: a spider lacking either is
        // still placed and counted.
        if (auto* controller = spider->GetComponent<SpiderController>()) {
            controller->Init(_id);
            controller->_damage = static_cast<float>(_damage);
            controller->_damageRadius = _damageRange;
            controller->_acOwner = pawn;
        }
        if (auto* shootable = spider->GetComponent<ExPawn>()) shootable->InitWithData(nullptr);
        _needling = spider;
        ++made;
    }
    engine::Trace::Line("battle", "skill " + std::to_string(_id) + " summons " + std::to_string(made) + " spiders");
}

void FireSpiderEX::OnCancel() {
    HSkillRoutine::OnCancel();
    // Stops a summoning still inside its launch delay; the two lines after it start the cooldown,
    // as for the needle.
    CancelInvoke("FireNeedling");
    _lastCastTime = engine::Time::time();
    _inCD = true;
    Discard_RangedSkills(_needling);
    enemyskills::TraceCancel(*this);
}

void FireSpiderEX::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    // The effect, the number of spiders and the ring's radius are data of the routine; the 5 and 5
    // in the class are the starting values.
    f.Asset("_summonEffect", _summonEffect);
    f.Field("_maxCount", _maxCount);
    f.Field("_bornRaduis", _bornRaduis);
}
