/*
 * Carries thrown, fired and placed explosives from launch to blast and removal. In the usual path
 * Fire arms one by setting _isActive, a contact is checked against layer and thrower, and Boom
 * then shows the effect, damages units and bunkers in range and leaves the object to a delayed
 * removal. _boomPosition is the shared centre of damage and camera shake, so it must be set before
 * Boom runs. A fresh shot's collider is a trigger at first, which is why contacts can arrive
 * through both trigger and collision handlers. The poison cloud stays on and repeats its damage.
 */
#include "battle/scripting/objects/Explosive.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/ClipFields.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "battle/scripting/objects/BombController.h"
#include "battle/scripting/objects/SceneComponents.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {
using engine::ComponentRegistry;
const bool registered_Explosive = ComponentRegistry::Register<GrenadeController>("GrenadeController") &&
                                  ComponentRegistry::Register<PoisonController>("PoisonController") &&
                                  ComponentRegistry::Register<RocketController>("RocketController") &&
                                  ComponentRegistry::Register<BallController>("BallController") &&
                                  ComponentRegistry::Register<BarrelController>("BarrelController") &&
                                  ComponentRegistry::Register<CarController>("CarController");

void Show_Explosive(engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// A body that no longer moves by itself.
void Freeze_Explosive(engine::Rigidbody* body, bool stopVelocity) {
    if (!body) return;
    if (stopVelocity) body->velocity = {0, 0, 0};
    body->isKinematic = true;
    body->useGravity = false;
}

int LayerOf_Explosive(engine::Collider* c) {
    // -1 stands for no collider or no object; it matches no layer case and so makes SetsOff answer
    // false.
    return c && c->gameObject() ? c->gameObject()->layer() : -1;
}

// Fired: the timer restarts and the collider lets everything through for the first moments.
void Arm(float& timer, engine::Collider* collider) {
    // Restarting matters because TickSleep also counts while nothing is armed; without it the wait
    // before launch would use up the sleep time.
    timer = 0;
    if (collider) collider->isTrigger = true;
}

// After its first moments an armed explosive bounces off what it meets.
void TickSleep(float& timer, float sleepTime, bool armed, engine::Collider* collider) {
    // With a sleepTime of 0.3 and frames of 0.125 s the collider is still a trigger at 0.125 and
    // 0.25 and turns solid at 0.375.
    timer += engine::Time::deltaTime();
    if (armed && timer >= sleepTime && collider) collider->isTrigger = false;
}
}  // namespace

// Wider than SetsOff: kHitZoneAlt takes blast damage, but a contact with it does not trigger a
// blast there.
bool explosivelayers::IsUnitLayer(int layer) { return layer == kHitZone || layer == kUnit || layer == kHitZoneAlt; }

// --- base ---

void Explosive::Awake() { BaseAwake(); }

void Explosive::BaseAwake() {
    // Boom schedules the removal by this name. An Awake in a subclass has to call BaseAwake, or
    // the name and the audio source would be missing.
    RegisterMethod("Disapear", [this] { Disapear(); });
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
}

void Explosive::Boom() {
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio();
    if (ShouldShakeCamera()) ShakeCamera();
    DestroyRangDrawer();
    HideBody();
    Show_Explosive(_childEffect, false);
    // The hidden object stays for 2 s because its audio source would go with it and cut the sound.
    Invoke("Disapear", 2);
}

void Explosive::Disapear() { engine::SceneObject::Destroy(gameObject()); }

void Explosive::TakeDamage(PropManager::PropType /*propType*/) {
    // Cleared per sweep and not per object, so each poison tick can hit the same victims again.
    targets.clear();
    Pawn* thrower = _acOwner.get();
    const Wexlo::AIAgent* throwerAgent = thrower ? thrower->AIAgent() : nullptr;
    // A throw by the client player still reports its hits, but with damage 0.
    const float damage = throwerAgent && throwerAgent->IsClientPlayer() ? 0 : _damage;
    auto* throwerAc = dynamic_cast<ActionController*>(thrower);
    for (engine::Collider* c : engine::Physics::OverlapSphere(_boomPosition, _damageRadius, engine::Physics::AllLayers)) {
        engine::SceneObject* obj = c->gameObject();
        const int layer = obj->layer();
        if (layer == explosivelayers::kBunker) {
            OnHitBunker(obj, damage);
            continue;
        }
        if (!explosivelayers::IsUnitLayer(layer)) continue;
        Pawn* victim = nullptr;
        // HitEffect runs for each hit zone in range, before the thrower, team-mate and once-only
        // checks; those limit only OnHit. With four zones of one enemy in range there are four
        // effects and one hit.
        if (auto* zone = obj->GetComponent<Wexlo::HitTriggerAgent>()) {
            victim = zone->GetOwnerPawn();
            zone->HitEffect();
        }
        if (!victim) victim = obj->GetComponent<Pawn>();
        if (!victim || victim == thrower) continue;
        auto* victimAc = dynamic_cast<ActionController*>(victim);
        // Team mates are spared only when both sides are ActionControllers; another kind of Pawn
        // is hit whoever threw.
        if (throwerAc && victimAc && Wexlo::ActorManager::Instance().IsTeamMate(throwerAc, victimAc)) continue;
        if (!blast::AddOnce(targets, victim)) continue;
        const engine::Vector3 at = victim->transform().position();
        victim->OnHit(thrower, damage, at, at - transform().position(), Wexlo::BodyType::Chest, obj, false);
    }
    blast::Trace(gameObject()->name(), targets, _damageRadius, _boomPosition);
}

// The limit is inclusive: a player at an offset of (6, 0, 8) gives 36 + 64 = 100 and still shakes.
// Without a local player nothing shakes.
bool Explosive::ShouldShakeCamera() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    if (!player) return false;
    // The limit is compared with the squared distance, so the default 100 reaches 10 units.
    return engine::SqrMagnitude(player->transform().position() - _boomPosition) <= _maxShakeDistance;
}

void Explosive::ShakeCamera() {
    if (PVECameraController* camera = PVECameraController::Instance()) camera->ShakeCamera(_shakeSize * 15, 1, 9, 0.25f);
}

void Explosive::ShowExplodeEffect() { blast::SpawnEffect(_explodeEffect, transform().position(), 3.5f); }

void Explosive::OnCollisionEnter(const engine::Collision& collision) {
    const int layer = LayerOf_Explosive(collision.collider);
    // _boomPosition is left as it stands here, unlike in the grenade, rocket, ball and car, which
    // take their own position at contact.
    if (_isActive && (layer == explosivelayers::kGround || layer == explosivelayers::kBunker)) Boom();
}

void Explosive::PlayBoomAudio(float volume) {
    engine::AudioSource* source = _audioSource.get();
    if (!source) return;
    source->Stop();
    source->clip = _boomAudio;
    source->loop = false;
    // A negative volume keeps the source's own level; the rocket and the ball pass 1.
    if (volume >= 0) source->setVolume(volume);
    source->Play();
}

// Returns a unit vector: from the origin to (3, 0, 4) it is (0.6, 0, 0.8). The target serves as a
// provisional blast centre, which Contact replaces with the real position.
engine::Vector3 Explosive::AimAt(const engine::Vector3& target) {
    const engine::Vector3 direction = engine::Normalize(target - transform().position());
    transform().LookAt(target);
    _boomPosition = target;
    return direction;
}

void Explosive::DestroyRangDrawer() {
    if (_rangDrawer) engine::SceneObject::Destroy(_rangDrawer.get());
}

void Explosive::HideBody() {
    // The collider goes too, so the unseen object does not touch anything in the 2 s before its
    // removal.
    if (auto* c = GetComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* mesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>()) mesh->setEnabled(false);
}

bool Explosive::IsThrowersOwn(engine::Collider* other) const {
    const int layer = LayerOf_Explosive(other);
    Pawn* thrower = _acOwner.get();
    // Broader than the name: with a thrower on kUnit, every collider on that layer counts as its
    // own, not just the thrower's body. Hit zones below are matched to the exact owner. Without a
    // thrower both answers are false, so SetsOff accepts the contact.
    if (layer == explosivelayers::kUnit) return thrower && thrower->gameObject()->layer() == explosivelayers::kUnit;
    if (layer == explosivelayers::kHitZone) {
        auto* zone = other->gameObject()->GetComponent<Wexlo::HitTriggerAgent>();
        return zone && thrower && zone->GetOwnerPawn() == thrower;
    }
    return false;
}

// bunkerNow lets the caller decide about bunkers, mostly by sleep time. Ground sets off at once,
// and units do unless they count as the thrower's own.
bool Explosive::SetsOff(engine::Collider* other, bool bunkerNow) const {
    switch (LayerOf_Explosive(other)) {
        case explosivelayers::kGround: return true;
        case explosivelayers::kBunker: return bunkerNow;
        case explosivelayers::kUnit:
        case explosivelayers::kHitZone: return !IsThrowersOwn(other);
        default: return false;
    }
}

// Values are read before Awake, so whatever an Awake assigns wins over the template, as in
// BarrelController.
void Explosive::Serialize(engine::Fields& f) {
    f.Field("skillID", _skillID);
    f.Asset("explodeEffect", _explodeEffect);
    f.Ref("rangDrawer", _rangDrawer);
    f.Field("damageRadius", _damageRadius);
    actorsound::ClipField(f, "boomAudio", _boomAudio);
    f.Field("damage", _damage);
    f.Field("shakeSize", _shakeSize);
    f.Field("maxShakeDistance", _maxShakeDistance);
    f.Ref("childEffect", _childEffect);
}

// --- grenade ---

void GrenadeController::Awake() {
    BaseAwake();
    RegisterMethod("Boom", [this] { Boom(); });
    _collider = GetComponent<engine::Collider>();
    _rotate = gameObject()->GetComponentInChildren<Rotate>();
    if (_rotate) _rotate->setEnabled(false);
    Show_Explosive(_lightEffect, true);
}

void GrenadeController::Fire(const engine::Vector3& target) {
    _isActive = true;
    _fuseSet = false;
    if (_rotate) _rotate->setEnabled(true);
    Arm(_timer, _collider.get());
    _boomPosition = target;
}

void GrenadeController::Update() { TickSleep(_timer, sleepTime, _isActive, _collider.get()); }

// Until sleepTime has passed, ground and bunkers are ignored and only foreign units set the fuse.
// With sleepTime 0.3, touching the ground at 0.1 s does nothing, while touching an enemy's hit
// zone at 0.1 s does.
void GrenadeController::OnTriggerEnter(engine::Collider* other) {
    if (_isActive && SetsOff(other, _timer >= sleepTime) &&
        (LayerOf_Explosive(other) != explosivelayers::kGround || _timer >= sleepTime))
        ReadyBoom();
}

void GrenadeController::OnTriggerStay(engine::Collider* other) {
    // No timer check: a grenade still inside the ground or a bunker on a later physics step sets
    // its fuse even within sleepTime, though entering did not.
    if (_isActive && SetsOff(other, true)) ReadyBoom();
}

void GrenadeController::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isActive) return;
    _isActive = false;  // an ignored contact leaves it disarmed
    if (SetsOff(collision.collider, _timer >= sleepTime)) ReadyBoom();
}

void GrenadeController::ReadyBoom() {
    // One blast a throw, however many contacts set the fuse.
    if (_fuseSet) return;
    // OnTriggerStay can repeat while the fuse burns, because that path leaves _isActive true until
    // Boom.
    _fuseSet = true;
    // The body must stop before its position is taken, so the centre still fits when the delay has
    // passed.
    Freeze_Explosive(GetComponent<engine::Rigidbody>(), false);
    if (explodeDelayTime > 0 && _cdAudio && _audioSource) _audioSource->PlayOneShot(_cdAudio);
    if (_rotate) _rotate->setEnabled(false);
    _boomPosition = transform().position();
    Invoke("Boom", explodeDelayTime);
}

void GrenadeController::Boom() {
    Show_Explosive(_lightEffect, false);
    Explosive::Boom();
}

void GrenadeController::OnDestroy() { targets.clear(); }

void GrenadeController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Field("explodeDelayTime", explodeDelayTime);
    f.Field("sleepTime", sleepTime);
    actorsound::ClipField(f, "cdAudio", _cdAudio);
    f.Ref("lightEffect", _lightEffect);
    f.Field("SkillID", _SkillID);
}

// --- poison ---

void PoisonController::Boom() {
    Show_Explosive(_lightEffect, false);
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio();
    if (ShouldShakeCamera()) ShakeCamera();
    DestroyRangDrawer();
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->setEnabled(false);
    if (auto* c = GetComponent<engine::Collider>()) c->setEnabled(false);
    _isBoomed = true;
    // Lowered only after the first blast: a _damage of 90 counts as 90 at once and as 30 on each
    // tick.
    _damage /= 3;
}

void PoisonController::ShowExplodeEffect() {
    Explosive::ShowExplodeEffect();
    blast::SpawnEffect(_poisionEffect, transform().position(), poisonStayTime);
}

void PoisonController::LateUpdate() {
    if (!_isBoomed) return;
    // Due times are multiples of poisonTick, so frame overshoot does not add up: with a tick of 1
    // s, one paid at 1.02 is followed by one due at 2, not 2.02. At most one tick is paid a frame;
    // a long frame leaves the rest for the next ones while the cloud lasts.
    _elapsed += engine::Time::deltaTime();
    // A tick due on the frame the cloud ends still counts: five ticks in five seconds.
    if (_elapsed >= poisonTick * static_cast<float>(_tickCount + 1)) {
        ++_tickCount;
        TakeDamage(PropManager::PropType::Grenade);
    }
    if (_elapsed >= poisonStayTime) engine::SceneObject::Destroy(gameObject());
}

void PoisonController::Serialize(engine::Fields& f) {
    GrenadeController::Serialize(f);
    f.Asset("poisionEffect", _poisionEffect);
    f.Field("poisonStayTime", poisonStayTime);
    f.Field("poisonTick", poisonTick);
    f.Field("poisonDamage", poisonDamage);
}

// --- rocket ---

void RocketController::Awake() {
    BaseAwake();
    RegisterMethod("HideShell", [this] { Show_Explosive(_rocketBullet, false); });
    _collider = GetComponent<engine::Collider>();
    Show_Explosive(_trail, false);
}

void RocketController::Fire(const engine::Vector3& target) {
    _isActive = true;
    Arm(_timer, _collider.get());
    Show_Explosive(_trail, true);
    _movDirection = AimAt(target);
    if (_portEffect) {
        _portEffect->SetActive(true);
        if (auto* ps = _portEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
}

void RocketController::Update() { TickSleep(_timer, sleepTime, _isActive, _collider.get()); }

void RocketController::Contact(engine::Collider* other) {
    if (!_isActive || !SetsOff(other, _timer >= sleepTime)) return;
    // Replaces the aimed target, so the damage falls where the rocket is and not where it was
    // sent.
    _boomPosition = transform().position();
    Boom();
}

void RocketController::OnTriggerEnter(engine::Collider* other) { Contact(other); }
void RocketController::OnCollisionEnter(const engine::Collision& collision) { Contact(collision.collider); }

void RocketController::Boom() {
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio(1);
    if (ShouldShakeCamera()) ShakeCamera();
    DestroyRangDrawer();
    Show_Explosive(_trail, false);
    // The shell goes at 1.5 s, before the object itself at 2 s. This method leaves the collider
    // enabled meanwhile, and the cleared _isActive keeps further contacts from a second blast.
    Invoke("HideShell", 1.5f);
    engine::SceneObject::Destroy(gameObject(), 2);
}

void RocketController::OnDestroy() {
    targets.clear();
    _isActive = false;
}

void RocketController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Ref("trail", _trail);
    f.Ref("PortEffect", _portEffect);
    f.Ref("rocketBullet", _rocketBullet);
    f.Field("sleepTime", sleepTime);
}

// --- energy ball ---

void BallController::Awake() {
    BaseAwake();
    _collider = GetComponent<engine::Collider>();
}

void BallController::Fire(const engine::Vector3& target) {
    _isActive = true;
    Arm(_timer, _collider.get());
    _movDirection = AimAt(target);
    Show_Explosive(_childEffect, true);
    Show_Explosive(_chargeEffect, false);
}

void BallController::Contact(engine::Collider* other) {
    // The ball's timer never runs, so a bunker never counts.
    if (!_isActive || !SetsOff(other, _timer >= sleepTime)) return;
    _boomPosition = transform().position();
    Boom();
}

void BallController::OnTriggerEnter(engine::Collider* other) { Contact(other); }
void BallController::OnCollisionEnter(const engine::Collision& collision) { Contact(collision.collider); }

void BallController::StopBody() {
    if (_collider) _collider->setEnabled(false);
    Freeze_Explosive(GetComponent<engine::Rigidbody>(), true);
}

void BallController::Boom() {
    _isActive = false;
    ShowExplodeEffect();
    TakeDamage(PropManager::PropType::Bazooka);
    PlayBoomAudio(1);
    if (ShouldShakeCamera()) ShakeCamera();
    StopBody();
    Show_Explosive(_bodyEffect, false);
    engine::SceneObject::Destroy(gameObject(), 3);
}

// Ends the ball without a blast: no damage, sound or shake. _isActive is not cleared, but the
// disabled collider brings no more contacts.
void BallController::KillSelf() {
    StopBody();
    Show_Explosive(_deadEffect, true);
    Show_Explosive(_bodyEffect, false);
    engine::SceneObject::Destroy(gameObject(), 3);
}

void BallController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Ref("chargeEffect", _chargeEffect);
    f.Ref("deadEffect", _deadEffect);
    f.Ref("bodyEffect", _bodyEffect);
}

// --- barrel ---

void BarrelController::Awake() {
    BaseAwake();
    _boomAudio = engine::Resources::Load<engine::AudioClip>("Audio/Boom");
    _maxShakeDistance = 225;  // 15 units, squared
}

void BarrelController::Fire() {
    _isActive = true;
    _boomPosition = transform().position();
    Explosive::Boom();
}

void BarrelController::ShakeCamera() {
    // Fixed strength, so the serialized _shakeSize has no say for a barrel.
    if (PVECameraController* camera = PVECameraController::Instance()) camera->ShakeCamera(90, 1, 11, 0.7f);
}

// --- thrown car ---

void CarController::Awake() {
    BaseAwake();
    _collider = GetComponent<engine::Collider>();
    _rotate = gameObject()->GetComponentInChildren<Rotate>();
    if (_rotate) _rotate->setEnabled(false);
}

void CarController::Fire(const engine::Vector3& target) {
    _isActive = true;
    if (_rotate) _rotate->setEnabled(true);
    Arm(_timer, _collider.get());
    _boomPosition = target;
    // With explode false the car is removed within Fire itself, with no blast, damage or
    // fragments.
    if (!explode) KillSelf();
}

void CarController::KillSelf() {
    PlayBoomAudio();
    engine::SceneObject::Destroy(gameObject());
}

void CarController::Update() { TickSleep(_timer, sleepTime, _isActive, _collider.get()); }

void CarController::OnCollisionEnter(const engine::Collision& collision) {
    if (!_isActive) return;
    engine::Collider* other = collision.collider;
    const int layer = LayerOf_Explosive(other);
    // Differs from SetsOff: a bunker does not count, and any kHitZone does, the thrower's own
    // included.
    const bool setsOff = layer == explosivelayers::kGround || layer == explosivelayers::kHitZone ||
                         (layer == explosivelayers::kUnit && !IsThrowersOwn(other));
    if (!setsOff) return;
    _isActive = false;
    if (explodeDelayTime > 0 && _cdAudio && _audioSource) _audioSource->PlayOneShot(_cdAudio);
    _boomPosition = transform().position();
    Boom();
}

void CarController::Boom() {
    if (!bombFrag.empty()) {
        if (auto tpl = engine::Templates::Load(bombFrag)) {
            engine::SceneObject* frag = engine::Instantiate(tpl, transform().position(), transform().rotation());
            // Setting the burst off here makes its later Start return at once. A missing template
            // or component costs only the fragments; the blast below runs anyway.
            if (auto* burst = frag ? frag->GetComponent<BombController>() : nullptr) burst->OnTriggerBomb();
        }
    }
    Explosive::Boom();
    if (auto* mesh = gameObject()->GetComponentInChildren<engine::MeshRenderer>()) mesh->setEnabled(false);
}

void CarController::Serialize(engine::Fields& f) {
    Explosive::Serialize(f);
    f.Field("explodeDelayTime", explodeDelayTime);
    f.Field("sleepTime", sleepTime);
    actorsound::ClipField(f, "cdAudio", _cdAudio);
    f.Asset("bombFrag", bombFrag);
    f.Field("explode", explode);
    f.Field("SkillID", _SkillID);
}
