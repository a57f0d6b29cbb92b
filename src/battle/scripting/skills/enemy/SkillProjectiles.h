#pragma once
// The ranged enemy skills' own projectiles: a needle that skims to its target and bursts on what it
// meets, a summoned spider that dies with its thrower, and a sound blast that bursts where it lands.
#include <string>
#include <vector>

#include "battle/scripting/objects/Explosive.h"

namespace engine {
class NavMeshAgent;
class Renderer;
}  // namespace engine

class NeedlingController : public Explosive {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;
    void Boom() override;
    void Serialize(engine::Fields& f) override;

    void Fire(const engine::Vector3& target);
    void ShowNeedlingEffect(int idx);

    float _movSpeed = 1;
    float _movMaxSpeed = 10, _movMaxAccel = 6;  // not used
    engine::Ref<engine::SceneObject> _trail;
    engine::Vector3 _movDirection{0, 0, 1};
    float _lifeTime = 3;
    std::vector<std::string> _particles;  // effect templates, one per trail particle
    float _effectLife = 0.3f;
    float _timeCounter = 0;
    engine::Ref<engine::Collider> _collider;
    float aliveTime = 2;  // not used
    float _timer = 0;
    int _pIdx = 0;
    float sleepTime = 0.1f;  // seconds in which cover lets it through

protected:
    void Contact(engine::Collider* other);
};

class SpiderController : public Explosive {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;
    void Boom() override;
    void Serialize(engine::Fields& f) override;

    void Fire(const engine::Vector3& target);
    // Removed without damage.
    void KillSelf();

    float _movSpeed = 1, _movMaxSpeed = 10, _movMaxAccel = 6;  // not used
    engine::Vector3 _movDirection{0, 0, 1};
    engine::Ref<engine::NavMeshAgent> _navAgent;
    engine::Ref<engine::Collider> _collider;
    float aliveTime = 2;  // not used
    float _timer = 0;
    engine::Ref<engine::Renderer> _skin;
    float sleepTime = 0.1f;

private:
    void Vanish();
    bool _gone = false;  // vanished: burst, shot down or orphaned
};

class SkillItemLineToTarget : public Explosive {
public:
    void Awake() override;
    void ShowExplodeEffect() override;
    void Boom() override;
    void OnDestroy() override;

    void Fire(const engine::Vector3& target);

    float showDuration = 2, aliveTime = 2;  // not used
    engine::Ref<engine::SceneObject> _chargeEffect;  // not used
    float _timer = 0;                                // not used
};
