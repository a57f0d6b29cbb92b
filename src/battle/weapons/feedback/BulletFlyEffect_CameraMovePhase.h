#pragma once
// The full final-kill bullet camera: the rig leaves the muzzle while the world stands still, flies
// a short launch stretch slowly, speeds up to its top speed and, at the victim, plays the hit, slows
// the world to 30 %, hands the stage back through its end action, puts the victim into its death
// pose or ragdoll and turns its camera to the body. Everything here runs on real time.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "engine/core/Object.h"

class WeaponData;
namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

class BulletFlyEffect_CameraMovePhase : public BulletFlyEffect {
public:
    BulletFlyEffect_CameraMovePhase();

    using BulletFlyEffect::SetFlyTrace;
    void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end, std::function<void()> endFuction,
                     Pawn* _pawn) override;
    // The speed-up clip, once per flight; the rig's animation calls it.
    void PlayAudioAddSpeed();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void Serialize(engine::Fields& f) override;

    // --- flight numbers ---
    float FirstChangeSpeedDistance = 10;  // m, length of the launch stretch; rescaled at start
    float StandardDistance = 300;         // m, the flight length that stretch is meant for
    float AdddRotationFactor = 1;         // degrees per second of the bullet model's roll
    float _BeTime = 1;                    // s to cover the launch stretch
    float _BeMiTime = 1;                  // s to cover the whole flight at top speed
    float speed = 0;                      // m/s
    float MostSpeed = 0;                  // m/s, top speed

    // --- the flight ---
    engine::Transform* _cacheTransform = nullptr;  // the rig's root
    std::function<void()> ExcuteFunction;           // run at impact
    bool isMove = false;
    engine::Ref<Pawn> _TargetyPawn;   // the victim; none when the weapon had hit nobody
    engine::Vector3 EffectPostion{0, 0, 0};  // where the impact effect shows (the end point)
    float curtime = 0;                // real time of the last step
    bool IsPlay = false;              // the speed-up clip may still play
    bool IsCSpeed = true;             // still accelerating
    bool IsMoveCamera = false;        // turning the camera to the victim
    bool Out = false;                 // the application is paused
    std::shared_ptr<WeaponData> PlayerMaterWeaponData;  // the player's primary weapon

    // --- the rig (set on its template) ---
    engine::Ref<engine::SceneObject> Effect, ExplodeEffect;  // impact and explosion, hidden at start
    engine::Ref<engine::SceneObject> BulletGameObj;          // the ordinary bullet
    engine::Ref<engine::SceneObject> BulletLuGameObj;        // the shell (BulletType Bomb)
    engine::Ref<engine::SceneObject> BulletDuGameObj;        // the warhead (BulletType Warhead)
    engine::Ref<engine::Animator> _Animator;                 // its object is the camera
    // Music, flight, speed-up, hit, explosion.
    std::shared_ptr<engine::AudioClip> Closeup_01, Closeup_02, Closeup_03, Closeup_04, Closeup_05;
    std::array<engine::Ref<engine::AudioSource>, 5> _audioSource;

private:
    void Impact(const engine::Vector3& toEnd);
    void KillVictim(Pawn* victim, const engine::Vector3& toEnd);
    void TurnCameraToVictim(float dt);
    // The model that flies for the primary weapon: warhead or shell for shotguns, else the bullet.
    engine::SceneObject* FlyingModel() const;
    bool SpinsModel() const;
    void ShowBulletModels(bool on);
    void ApplyHolidaySkin();
    void Play(int source, const std::shared_ptr<engine::AudioClip>& clip);
    // Sources 1 and 2 stopped, `clip` on source 0.
    void PlayImpactClip(const std::shared_ptr<engine::AudioClip>& clip);
    int WeaponType() const;
    int BulletType() const;

    bool _animatorWasOn = false;  // the animator's state when the application paused
    float _launchDistance = 10;   // m, FirstChangeSpeedDistance as the template gave it
    engine::Transform* _effectHome = nullptr;  // the impact effect's parent in the rig
};
