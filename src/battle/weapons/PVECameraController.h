#pragma once
// The player's first-person camera in a battle: drag turning inside the cover position's limits,
// timed zoom, the recoil punch spring, shakes, scope sway and the second camera that renders the
// battle screen. One per battle scene, reached through Instance().
#include <memory>

#include "battle/actors/bases/AITypes.h"
#include "core/Options.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;
class Bunker;
class WeaponData;

class PVECameraController : public engine::Behaviour {
public:
    // --- the one live controller and its cameras ---
    // The controller of the current battle scene; null elsewhere.
    static PVECameraController* Instance() { return _instance.get(); }
    engine::Camera* Core() const { return _core.get(); }
    engine::Camera* UICamera() const { return _uiCamera.get(); }

    // --- state read by others ---
    engine::Vector2 Rotation() const { return _rotation; }  // x yaw, y pitch: the body's direction
    float FovStep() const { return _fovStep; }
    bool OnShake() const { return _onShake; }
    engine::Vector3 WeaponPunchAngle() const { return _weaponPunchAngle; }
    void WeaponPunchAngle(const engine::Vector3& degrees) { _weaponPunchAngle = degrees; }
    bool IsLock() const { return _lockCamera; }
    engine::Vector2 BaseRotation() const { return _baseRotation; }
    float ShakePitch() const { return _currentMaxShakePitch; }  // the shake's current amplitude

    // --- binding and cover positions ---
    // The argument has no effect.
    void Init(float angleOffset);
    // Takes the position's limits (and its starting direction); the flag has no effect.
    void SetFieldSize(Bunker* bunker, bool setCamera);
    // The aimed direction, clamped into the limits; the applied direction is left alone.
    void SetBaseCameraRotation(float yaw, float pitch);

    // --- zoom, shake, sway, punch ---
    void ChangeFOV(float fov, bool manual, float manualTime);
    void ShakeCamera(float maxPitch, float minPitch, int frequency, float factor);
    void WaggleCamera(float deltaX, float deltaY);
    void SetPunchStringFactor(float damping, float spring);
    void SetPunchShakeFactor(float factor);
    // One frame of the punch spring, on unscaled time.
    void RecoverPunchAngle();

    // --- lock and the adrenaline animation ---
    void LockCamera() { _lockCamera = true; }
    void UnLockCamera() { _lockCamera = false; }
    void ShowBtEffect();
    void Bteffectend();

    // --- composition ---
    // Euler angles of the view for a direction: shake, pitch and the scaled punch.
    engine::Vector3 GetEulerAngles(float yaw, float pitch) const;
    // The camera's own Euler angles.
    void RefreshCamera(float yaw, float pitch);
    // The player's body, when alive.
    void RotateCamera(float yaw, float pitch);
    // The applied direction from a base direction and the sway deltas, clamped; clears the deltas.
    void PreUpdateStandedPlayer(float yaw, float pitch);

    // --- settings (serialized) ---
    float DefaultFOV = 50;  // degrees, unzoomed
    float StandFOV = 30;    // degrees, on death and weapon switches
    float SensitivityX = 8, SensitivityY = 8;
    float FOVChangeDuration = 0.3f;  // seconds of a transition
    bool isBeWaggle = true;
    float fovScale = 1.48f;         // punch scaling factor
    float playerAimingTime = 0;     // game time; the scoped rifle reads it
    bool isBx = false;              // view frozen while Left Shift is held
    std::shared_ptr<WeaponData> PlayerWeapondata;  // the role's primary weapon

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Camera> _core;  // the scene camera on this object

private:
    // "CameraMoveEvent": [Vector2 pixels moved since the last drag event].
    MaybeOptions OnCameraMove(bool hasCallBack, const MaybeOptions& options);
    void UpdateFieldOfView();
    void UpdateShake();
    // The local player's agent state (None without a player).
    AI_STATE PlayerState() const;
    bool MainWeaponIsSnipeGun() const;
    float PunchScale() const;

    engine::Ref<engine::Camera> _uiCamera;
    engine::Vector2 _baseRotation{0, 0};  // aimed: x yaw, y pitch (up positive), degrees
    engine::Vector2 _rotation{0, 0};      // applied to the body
    float _waggleDeltaX = 0, _waggleDeltaY = 0;
    float _minX = -90, _maxX = 90, _minY = -15, _maxY = 15;  // degrees
    float _desiredFOV = 0;
    float _fovStep = 0;  // degrees per second; 0 when idle
    float _minShakePitch = 0;
    int _shakeFrequency = 1;  // periods per second
    float _shakeFator = 0;
    float _shakeStartTime = 0;  // game time of the current period
    float _currentMaxShakePitch = 0;
    float _currentShakePitchOffset = 0;
    bool _onShake = false;
    float _punchShakeFactor = 1;
    engine::Vector3 _weaponPunchAngle{0, 0, 0};         // degrees: x pitch, y yaw, z roll
    engine::Vector3 _weaponPunchAngleRecover{0, 0, 0};  // degrees per second
    float _punchDamping = 5, _punchSpring = 20;
    bool _lockCamera = false;
    bool _registered = false;  // the drag handler is on the bus
    engine::Ref<ActionController> _player;
    static inline engine::Ref<PVECameraController> _instance;
};
