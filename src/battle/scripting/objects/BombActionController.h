#pragma once
// A bomb that is a character pawn: it blasts when shot, when its agent dies or when its life time
// runs out, hitting every unit around once; a car's tire bomb damages only its car.
#include <string>
#include <vector>

#include "battle/actors/bases/ActionController.h"

class VehicleController;

namespace engine {
class AudioClip;
class AudioSource;
class SkinnedMeshRenderer;
}  // namespace engine

class BombActionController : public ActionController {
public:
    void Init(int skillID) { _skillID = skillID; }

    // --- the blast ---
    virtual void ShowExplodeEffect();
    void Boom() override;
    void TakeDamage();
    using ActionController::TakeDamage;
    // The agent's death sets the bomb off.
    void OnDeadKill(engine::SceneObject* unit);

    // --- overrides of the character pawn ---
    void Spawn() override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;
    void killSelf() override;
    void OnDead() override;

    bool KillTeamMember() const { return _killTeamMember; }
    bool IsActive() const { return _isActive; }

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float _lifeTime = 9999;  // seconds until it blasts by itself
    engine::Ref<engine::SkinnedMeshRenderer> _skin;
    engine::Ref<engine::SceneObject> _selfEffect;
    int _skillID = 0;
    std::string _explodeEffect;  // effect template
    float _damageRadius = 0;
    std::shared_ptr<engine::AudioClip> _boomAudio;
    float _damage = 999;
    std::vector<engine::Ref<Pawn>> targets;
    engine::Vector3 _boomPosition{0, 0, 0};  // not read
    bool _isActive = false;
    engine::SceneObject* _go = nullptr;  // own object
    engine::Ref<engine::AudioSource> _audioSource;

protected:
    bool _killTeamMember = false;
};

// A tire bomb of a car: a shot damages the car and blows the tire 0.1 s later.
class BombTire : public BombActionController {
public:
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    using ActionController::OnHit;
    void Die();
    void DieEnd();

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<VehicleController> vc;  // the car it belongs to
    engine::Ref<Pawn> Killer;           // who shot it
    engine::Ref<engine::SceneObject> _boom;
};
