/*
 * Runs three projectiles through one arc: Fire arms and aims, a contact or the clock ends the
 * flight, and Boom deals the damage. _isActive is the gate they share: contacts and per-frame work
 * count only while it is set, and each burst clears it before damage goes out. Awake has to run
 * before Fire, because the needle and the spider find there the collider that Fire turns into a
 * trigger. A burst object stays two more seconds before its removal.
 */
#include "battle/scripting/skills/enemy/SkillProjectiles.h"

#include <algorithm>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"

namespace {
using engine::ComponentRegistry;
const bool registered_SkillProjectiles =
    ComponentRegistry::Register<NeedlingController>("NeedlingController") &&
    ComponentRegistry::Register<SpiderController>("SpiderController") &&
    ComponentRegistry::Register<SkillItemLineToTarget>("SkillItemLineToTarget");

constexpr float kLinger_SkillProjectiles = 2;  // seconds from a burst to the object's removal

void Show_SkillProjectiles(engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Gives -1 when there is no collider or it has no object, so callers can compare layers without a
// null check.
int LayerOf_SkillProjectiles(engine::Collider* c) {
    return c && c->gameObject() ? c->gameObject()->layer() : -1;
}
}  // namespace

// --- needle ---

void NeedlingController::Awake() {
    BaseAwake();
    _collider = GetComponent<engine::Collider>();
    // The trail stays hidden until Fire shows it.
    Show_SkillProjectiles(_trail, false);
}

// Resets both clocks and the effect index, so the lifetime, the cover grace and the trail all
// count from this call and not from the object's creation.
void NeedlingController::Fire(const engine::Vector3& target) {
    _isActive = true;
    _timer = 0;
    _pIdx = 0;
    _timeCounter = 0;
    if (_collider) _collider->isTrigger = true;
    Show_SkillProjectiles(_trail, true);
    _movDirection = AimAt(target);
}

void NeedlingController::Update() {
    const float dt = engine::Time::deltaTime();
    // _timer is the age since Fire, read by the lifetime and by Contact; _timeCounter below only
    // paces the trail effects.
    _timer += dt;
    if (!_isActive) return;
    _timeCounter += dt;
    if (_timeCounter >= _effectLife) {
        // Subtracting the interval instead of zeroing keeps the overshoot: at 0.32 with a 0.3
        // interval, 0.02 carries over and the rhythm does not drift. At most one effect starts per
        // frame.
        _timeCounter -= _effectLife;
        ShowNeedlingEffect(_pIdx);
        ++_pIdx;
    }
    // A needle that meets nothing ends here without Boom, so there is no blast and no damage. It
    // goes at once, as there is no burst to wait for.
    if (_timer > _lifeTime) {
        _isActive = false;
        DestroyRangDrawer();
        Show_SkillProjectiles(_trail, false);
        Disapear();
    }
}

void NeedlingController::ShowNeedlingEffect(int idx) {
    // The empty check must come before the clamp, whose upper bound would otherwise be -1, below
    // its lower bound. With three names, indices 0, 1 and 2 take them in turn and every later
    // index repeats the last.
    if (_particles.empty()) return;
    const std::string& effect = _particles[std::clamp(idx, 0, static_cast<int>(_particles.size()) - 1)];
    if (!effect.empty()) blast::SpawnEffect(effect, transform().position(), 3);
}

void NeedlingController::Contact(engine::Collider* other) {
    // Cover lets it through in its first moments; the thrower's own side never sets it off.
    if (!_isActive || !SetsOff(other, _timer >= sleepTime)) return;
    // Boom does not set the burst point itself, so it is recorded here first.
    _boomPosition = transform().position();
    Boom();
}

void NeedlingController::OnTriggerEnter(engine::Collider* other) { Contact(other); }
void NeedlingController::OnCollisionEnter(const engine::Collision& collision) { Contact(collision.collider); }

void NeedlingController::Boom() {
    // Cleared first, so that further contacts, or the lifetime running out during the two-second
    // linger, cannot end the needle a second time.
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio();
    if (ShouldShakeCamera()) ShakeCamera();
    DestroyRangDrawer();
    Show_SkillProjectiles(_trail, false);
    Invoke("Disapear", kLinger_SkillProjectiles);
}

void NeedlingController::OnDestroy() {
    targets.clear();
    _isActive = false;
}

void NeedlingController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Field("movSpeed", _movSpeed);
    f.Ref("trail", _trail);
    f.Field("lifeTime", _lifeTime);
    f.Field("particles", _particles);
    f.Field("effectLife", _effectLife);
    f.Field("sleepTime", sleepTime);
}

// --- spider ---

void SpiderController::Awake() {
    BaseAwake();
    _collider = GetComponent<engine::Collider>();
}

void SpiderController::Fire(const engine::Vector3& target) {
    _isActive = true;
    _timer = 0;
    if (_collider) _collider->isTrigger = true;
    _movDirection = AimAt(target);
    // The agent walks to the point given here; the destination is not updated later, even if the
    // target moves. Without an agent the spider is only aimed.
    if (engine::NavMeshAgent* nav = _navAgent.get()) {
        nav->speed = 5;
        nav->SetDestination(target);
    }
}

void SpiderController::Update() {
    _timer += engine::Time::deltaTime();
    if (!_isActive) return;
    Pawn* thrower = _acOwner.get();
    const Wexlo::AIAgent* agent = thrower ? thrower->AIAgent() : nullptr;
    // Three ways to be orphaned: the thrower is gone, it is no longer alive, or its AI has already
    // entered the Dead state.
    if (!thrower || !thrower->IsAlived() || (agent && agent->StateMech().CurrentState() == AI_STATE::Dead))
        KillSelf();
}

// The common ending of Boom and KillSelf: switches off body, walking and skin, shows and sounds
// the burst, and leaves the damage to the caller.
void SpiderController::Vanish() {
    // Once: a gone spider neither bursts again nor takes shots.
    if (_gone) return;
    _gone = true;
    if (engine::Collider* body = _collider.get()) body->setEnabled(false);
    if (engine::NavMeshAgent* nav = _navAgent.get()) nav->Stop();
    _isActive = false;
    if (engine::Renderer* skin = _skin.get()) skin->setEnabled(false);
    ShowExplodeEffect();
    PlayBoomAudio();
    Show_SkillProjectiles(_childEffect, false);
    DestroyRangDrawer();
    Invoke("Disapear", kLinger_SkillProjectiles);
}

void SpiderController::KillSelf() {
    // Vanish has its own guard; this one keeps the trace line from being written again.
    if (_gone) return;
    Vanish();
    blast::Trace(gameObject()->name(), {});
}

void SpiderController::Boom() {
    // Vanish goes first, so the collider is off and _isActive is false by the time the damage goes
    // out.
    Vanish();
    TakeDamage(PropManager::PropType::Bazooka);
    if (ShouldShakeCamera()) ShakeCamera();
}

void SpiderController::OnTriggerEnter(engine::Collider* other) {
    if (!_isActive) return;
    // Cover stops it at once on a trigger contact; ground only on a collision.
    const int layer = LayerOf_SkillProjectiles(other);
    if (layer == explosivelayers::kGround) return;
    if (SetsOff(other, true)) {
        _boomPosition = transform().position();
        Boom();
    }
}

void SpiderController::OnCollisionEnter(const engine::Collision& collision) {
    // Unlike the trigger path, a collision passes on the cover grace: with sleepTime 0.1, a hit at
    // 0.05 seconds still counts as early.
    if (!_isActive || !SetsOff(collision.collider, _timer >= sleepTime)) return;
    _boomPosition = transform().position();
    Boom();
}

void SpiderController::OnDestroy() {
    targets.clear();
    _isActive = false;
}

void SpiderController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Ref("navAgent", _navAgent);
    f.Ref("skin", _skin);
    f.Field("sleepTime", sleepTime);
}

// --- sound blast ---

void SkillItemLineToTarget::Awake() { BaseAwake(); }

// There is no flight: aiming and bursting happen in the same call, so _isActive is true only while
// AimAt runs.
void SkillItemLineToTarget::Fire(const engine::Vector3& target) {
    _isActive = true;
    AimAt(target);
    Boom();
}

void SkillItemLineToTarget::ShowExplodeEffect() {
    // The effect lives as long as Boom leaves the object in the scene, so both end together.
    blast::SpawnEffect(_explodeEffect, _boomPosition, kLinger_SkillProjectiles);
}

void SkillItemLineToTarget::Boom() {
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio();
    if (ShouldShakeCamera()) ShakeCamera();
    DestroyRangDrawer();
    // Nothing else removes the blast: it goes once its sound has played.
    engine::SceneObject::Destroy(gameObject(), kLinger_SkillProjectiles);
}

void SkillItemLineToTarget::OnDestroy() {
    targets.clear();
    _isActive = false;
}
