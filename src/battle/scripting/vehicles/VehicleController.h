#pragma once
// The pawn of a vehicle: hit points from its configuration rows, hits from bullets, blasts and tire
// bombs, smoke at half health, the wreck and the stage's kill and death reports, running units
// over, and the crew of manned vehicles. Helicopters and elevators derive from it.
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/Pawn.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class AIPlayer;
class Vehicle;
class VehicleMoveAgent;
namespace engine {
class AudioSource;
}
namespace Wexlo {
class VehicleInfo;
}

class VehicleController : public Pawn {
public:
    // --- new virtual operations, in slot order ---
    virtual void PlayCrashAudio();
    virtual void PlayMoveAudio();
    // Destroys the object (12 s after death).
    virtual void Disapear();
    // The new hit points.
    virtual float ChangeHP(float offset);
    virtual void PopUpPassenger();
    virtual void LoadUpPassenger(AIPlayer* player);
    virtual void OnLateUpdate() {}

    // --- set-up by the spawner ---
    using Pawn::InitWithData;
    void InitWithData(std::shared_ptr<ActorData> data, const Wexlo::VehicleInfo& info, int incLevel);
    void Spawn() override;
    // Into the alive-pawn list once, however many callers list it (the kill-all count needs one entry).
    void JoinAlivedPawns();

    // --- hits ---
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical) override;
    // One tire bomb went off: its damage, as a head hit by the tire.
    void SUVOnHit(Pawn* tire);
    void OnDead() override;
    float focusParticleScale() const override { return 5; }

    // --- passengers, after 0.1 s ---
    void PopupPassengers();

    Vehicle* vehicle() const { return _vehicle.get(); }
    int TireBombHit() const { return _tireBombHit; }
    void TireBombHit(int v) { _tireBombHit = v; }
    bool IsDead() const { return _dead; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override { OnLateUpdate(); }
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- editor-set parts ---
    engine::Ref<engine::SceneObject> head;  // centre of the run-over test
    std::string crashEffect;                // smoke template, shown at half health
    bool showCrashEffect = true;
    engine::Ref<engine::SceneObject> BombEffect;
    engine::Ref<engine::SceneObject> normalMesh, crashMesh;
    std::shared_ptr<engine::AudioClip> crashSound, moveSound;
    bool canBeShotByBullet = true;  // false: only bombs hurt it
    engine::Ref<engine::SceneObject> SuvBoom;  // not read
    int MannedVhicleID = 0;                    // not read
    engine::Ref<engine::SceneObject> PlayerParent, AIParent;
    engine::Ref<engine::SceneObject> Tank_up, Tank_gun;
    engine::Ref<engine::SceneObject> TankBulletEffect, TankShotEffect;
    std::vector<engine::Ref<engine::SceneObject>> TankObj;  // intact tank parts, hidden at death
    engine::Ref<engine::SceneObject> BadTank;               // the destroyed tank

    // --- set by the spawner ---
    bool killPeople = false;  // runs units over
    bool isMannedVhicle = false;
    int isPlayer = 0;  // 1: the crew is the player's character
    std::vector<int> AIid;  // BotBase ids of the crew, in seat order
    std::vector<engine::Vector3> AIPos;
    engine::Vector3 PlayerPos{0, 0, 0};

    engine::Ref<engine::SceneObject> hurtEffect;  // the smoke, once shown

protected:
    MaybeOptions OnAttackStartEvent(bool hasCallBack, const MaybeOptions& options);
    void ShowSmoke();
    void PlaceCrew();
    void RunOver();
    // The death steps every vehicle shares: mover off, wreck shown, panel hidden, out of the lists.
    void LeaveBattle();
    // The object's spin component (AutoRotate) on or off, when it has one.
    void SwitchSpin(bool on);

    engine::Ref<Vehicle> _vehicle;
    engine::Ref<VehicleMoveAgent> _moveAgent;
    engine::Ref<engine::AudioSource> _audioSource;
    int _tireBombHit = 0;
    bool _dead = false;
    bool _smokeScheduled = false;
    bool _listening = false;  // registered for "OnAttackStart"
};

// A vehicle nothing can hurt.
class VehicleControllerUnDeath : public VehicleController {
public:
    void OnHit(Pawn*, float, const engine::Vector3&, const engine::Vector3&, Wexlo::BodyType, engine::SceneObject*,
               bool) override {}
    void OnDead() override {}
};
