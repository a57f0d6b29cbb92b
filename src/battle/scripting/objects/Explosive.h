#pragma once
// Thrown and fired explosives share one blast: every pawn inside the radius is hit once with the full
// damage (no fall-off), the effect and sound play, and the camera shakes when the local player is
// near. The kinds differ in how they fly and what sets them off.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Pawn;

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
}  // namespace engine

namespace PropManager {
enum class PropType { None = 0, Bazooka = 1, Grenade = 2, Barrel = 3 };
}

// Collider layers the explosives test by number.
namespace explosivelayers {
constexpr int kHitZone = 8, kBunker = 9, kGround = 10, kUnit = 14, kHitZoneAlt = 16;
bool IsUnitLayer(int layer);
}  // namespace explosivelayers

class Explosive : public engine::Behaviour {
public:
    void Init(int skillID) { _skillID = skillID; }

    // --- the blast ---
    virtual void Boom();
    virtual void Disapear();
    // Hits every pawn in the radius once.
    virtual void TakeDamage(PropManager::PropType propType);
    // Blasts never harm bunkers.
    virtual void OnHitBunker(engine::SceneObject* /*hit*/, float /*damage*/) {}
    virtual void OnHitPawn() {}
    virtual void ShakeCamera();
    virtual bool ShouldShakeCamera();
    virtual void ShowExplodeEffect();

    // Pawns hit by the current blast.
    const std::vector<engine::Ref<Pawn>>& Targets() const { return targets; }
    bool IsActive() const { return _isActive; }
    engine::Vector3 BoomPosition() const { return _boomPosition; }

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Serialize(engine::Fields& f) override;

    // --- state ---
    int _skillID = 0;
    std::string _explodeEffect;                  // effect template
    engine::Ref<engine::SceneObject> _rangDrawer;  // ground marker while in flight
    float _damageRadius = 0;
    std::shared_ptr<engine::AudioClip> _boomAudio;
    engine::Ref<Pawn> _acOwner;  // thrower
    float _damage = 999;
    float _shakeSize = 2;
    float _maxShakeDistance = 100;  // compared with the squared distance to the player
    engine::Ref<engine::SceneObject> _childEffect;
    std::vector<engine::Ref<Pawn>> targets;
    engine::Vector3 _boomPosition{0, 0, 0};
    bool _isActive = false;
    engine::Ref<engine::AudioSource> _audioSource;

protected:
    // The creation step every kind runs first.
    void BaseAwake();
    void PlayBoomAudio(float volume = -1);  // below 0: the source's own volume
    void DestroyRangDrawer();
    // Faces the target, which becomes the provisional blast centre; the unit direction to it.
    engine::Vector3 AimAt(const engine::Vector3& target);
    // Switches the explosive's collider off and hides its first mesh.
    void HideBody();
    // A thrower's own unit layer or hit zone never sets its explosive off.
    bool IsThrowersOwn(engine::Collider* other) const;
    // The grenade's contact rule for a layer 10/9/14/8 contact; `bunkerNow` lets layer 9 count.
    bool SetsOff(engine::Collider* other, bool bunkerNow) const;
};

// Falls, bounces off what it hits after its first moments, and blasts after its fuse once set off.
class GrenadeController : public Explosive {
public:
    virtual void Fire(const engine::Vector3& target);
    void Boom() override;
    int SkillID() const { return _SkillID; }
    void SkillID(int id) { _SkillID = id; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    float explodeDelayTime = 7;  // seconds from setting off to the blast
    float sleepTime = 0.1f;      // seconds in which bunkers and the trigger switch wait
    float _timer = 0;
    std::shared_ptr<engine::AudioClip> _cdAudio;  // countdown
    engine::Ref<engine::SceneObject> _lightEffect;
    engine::Ref<engine::Behaviour> _rotate;  // spin
    engine::Ref<engine::Collider> _collider;
    int _SkillID = 0;

protected:
    void ReadyBoom();
    // Guards one scheduled blast per throw.
    bool _fuseSet = false;
};

// A grenade whose blast leaves a gas cloud that hurts again once a tick with a third of the damage.
class PoisonController : public GrenadeController {
public:
    void Boom() override;
    void ShowExplodeEffect() override;

    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    std::string _poisionEffect;  // gas cloud template
    float poisonStayTime = 5;
    float poisonTick = 1;
    float poisonDamage = 5;  // not used: the cloud takes a third of the blast
    float _elapsed = 0;
    int _tickCount = 0;
    bool _isBoomed = false;
};

// Flown by its firing skill; blasts at once on contact.
class RocketController : public Explosive {
public:
    void Fire(const engine::Vector3& target);
    void Boom() override;
    engine::SceneObject* PortEffect() const { return _portEffect.get(); }
    void PortEffect(engine::SceneObject* fx) { _portEffect = fx; }
    engine::Vector3 MoveDirection() const { return _movDirection; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    float _movSpeed = 1, _movMaxSpeed = 10, _movMaxAccel = 6, aliveTime = 2;  // not used
    engine::Ref<engine::SceneObject> _trail;
    engine::Vector3 _movDirection{0, 0, 1};
    engine::Ref<engine::Collider> _collider;
    float _timer = 0;
    engine::Ref<engine::SceneObject> _portEffect;  // muzzle effect
    engine::Ref<engine::SceneObject> _rocketBullet;  // the visible shell
    float sleepTime = 0.1f;

protected:
    void Contact(engine::Collider* other);
};

// An energy ball: a rocket without trail whose timer never runs, so bunkers never set it off.
class BallController : public Explosive {
public:
    void Fire(const engine::Vector3& target);
    void Boom() override;
    // Removed without a blast (shot down).
    void KillSelf();
    void ExplodeSelf() { Boom(); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Serialize(engine::Fields& f) override;

    engine::Vector3 _movDirection{0, 0, 1};
    engine::Ref<engine::Collider> _collider;
    float aliveTime = 2;  // not used
    engine::Ref<engine::SceneObject> _chargeEffect, _deadEffect, _bodyEffect;
    float _timer = 0;  // never advanced
    float sleepTime = 0.1f;

private:
    void StopBody();
    void Contact(engine::Collider* other);
};

// Blasts where it stands; shakes the camera harder and farther.
class BarrelController : public Explosive {
public:
    void Fire();
    void ShakeCamera() override;
    void Awake() override;
};

// A thrown car: blasts on ground, hit zones and units, never on bunkers, and bursts into fragments.
class CarController : public Explosive {
public:
    void Fire(const engine::Vector3& target);
    void Boom() override;
    void KillSelf();
    int SkillID() const { return _SkillID; }
    void SkillID(int id) { _SkillID = id; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Serialize(engine::Fields& f) override;

    float explodeDelayTime = 2;  // gates only the countdown sound
    float sleepTime = 0.1f;
    float _timer = 0;
    std::shared_ptr<engine::AudioClip> _cdAudio;
    std::string bombFrag;  // fragment burst template (BombController)
    engine::Ref<engine::Behaviour> _rotate;
    engine::Ref<engine::Collider> _collider;
    bool explode = true;
    int _SkillID = 0;
};
