/*
 * Turns the player's view in battle and combines drag, sway, shake and weapon punch into one set
 * of angles. A drag changes only _baseRotation; PreUpdateStandedPlayer adds the pending sway and
 * writes _rotation, which LateUpdate puts on the player's body through RotateCamera. Update
 * advances the zoom and the shake, while RecoverPunchAngle has to be called from outside for each
 * frame of the punch spring. GetEulerAngles joins all the parts for both the body and the camera's
 * own transform. Init must have bound the player and weapon before the body turns or drags have
 * any effect.
 */
#include "battle/weapons/PVECameraController.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <glm/geometric.hpp>

#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/Bunker.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"

using engine::Mathf;

namespace {
const bool registered_PVECameraController =
    engine::ComponentRegistry::Register<PVECameraController>("PVECameraController");

constexpr const char* kCameraMoveEvent_PVECameraController = "CameraMoveEvent";
constexpr const char* kUICameraTemplate = "Prefabs/uiCamera";
constexpr int kFirstStage_PVECameraController =
    100001;  // the new player's first battle: the scope never sways there
}  // namespace

// --- creation and destruction ---

void PVECameraController::Awake() {
    if (_instance && _instance.get() != this) {
        // A second controller leaves before it registers the drag handler, so _registered stays
        // false and its OnDestroy takes nothing off the bus.
        engine::SceneObject::Destroy(this);
        return;
    }
    _instance = this;
    _core = gameObject()->GetComponent<engine::Camera>();
    // ShowBtEffect invokes the method by this string, so the two must stay the same.
    RegisterMethod("Bteffectend", [this] { Bteffectend(); });

    if (auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(kUICameraTemplate, false))) {
        engine::SceneObject* copy = engine::Instantiate(tpl);
        copy->setName("UI_Camera");
        _uiCamera = copy->GetComponent<engine::Camera>();
        engine::Vector3 at = copy->transform().position();
        // The copy keeps its template's x and y but takes the scene camera's depth.
        if (_core) at.z = _core->transform().position().z;
        copy->transform().setPosition(at);
    } else {
        engine::Log::Error(std::string("PVECameraController: no template ") + kUICameraTemplate);
    }

    EventDispatcher::RegEvent(kCameraMoveEvent_PVECameraController,
                              engine::Handler::Of(this, &PVECameraController::OnCameraMove));
    _registered = true;
}

void PVECameraController::OnDestroy() {
    // Only the live controller clears the pointer; a destroyed duplicate must not cut off the one
    // still in use.
    if (_instance.get() == this) _instance = nullptr;
    if (_registered)
        EventDispatcher::UnRegEvent(kCameraMoveEvent_PVECameraController,
                                    engine::Handler::Of(this, &PVECameraController::OnCameraMove));
    _registered = false;
}

void PVECameraController::Serialize(engine::Fields& f) {
    f.Field("DefaultFOV", DefaultFOV);
    f.Field("StandFOV", StandFOV);
    f.Field("SensitivityX", SensitivityX);
    f.Field("SensitivityY", SensitivityY);
    f.Field("FOVChangeDuration", FOVChangeDuration);
    f.Field("isBeWaggle", isBeWaggle);
    f.Field("fovScale", fovScale);
    f.Field("playerAimingTime", playerAimingTime);
}

// --- binding and cover positions ---

void PVECameraController::Init(float /*angleOffset*/) {
    _player = Wexlo::ActorManager::Instance().LocalPlayer();
    if (_core) {
        _core->fieldOfView = DefaultFOV;
        _core->nearClipPlane = 0.1f;
    }
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    PlayerWeapondata = role ? role->GetPrimaryWeapon() : nullptr;
}

void PVECameraController::SetFieldSize(Bunker* bunker, bool /*setCamera*/) {
    if (!bunker) {
        engine::Log::Error("PVECameraController.SetFieldSize: no cover position");
        return;
    }
    // The limits are taken over before the starting direction is set, because
    // SetBaseCameraRotation clamps against them.
    const CameraProperty& limits = bunker->_cameraProperty;
    _minX = limits.minX, _maxX = limits.maxX;
    _minY = limits.minY, _maxY = limits.maxY;
    if (bunker->IsInitPoint) {
        // Only one turn is taken off: 370 reads as 10, while 350 stays and meets the clamp.
        float pitch = bunker->CameraPitch;
        if (pitch > 360) pitch -= 360;
        // The cover position's pitch is positive downwards and the stored one positive upwards. A
        // pitch of 10 is stored as -10, and GetEulerAngles turns it back into 10.
        SetBaseCameraRotation(bunker->CameraYaw, -pitch);
    }
    // Also run when the position sets no direction, so that the applied rotation meets the new
    // limits at once.
    PreUpdateStandedPlayer(_baseRotation.x, _baseRotation.y);
}

void PVECameraController::SetBaseCameraRotation(float yaw, float pitch) {
    _baseRotation = {Mathf::Clamp(yaw, _minX, _maxX), Mathf::Clamp(pitch, _minY, _maxY)};
}

void PVECameraController::PreUpdateStandedPlayer(float yaw, float pitch) {
    // The sway is added before the clamp, so it cannot push the view past a limit: yaw 89.5 plus 1
    // stops at 90 with the default range. The base direction stays as it was, and clearing the
    // deltas makes each sway count once.
    _rotation = {Mathf::Clamp(yaw + _waggleDeltaX, _minX, _maxX), Mathf::Clamp(pitch + _waggleDeltaY, _minY, _maxY)};
    _waggleDeltaX = 0;
    _waggleDeltaY = 0;
}

// --- drags ---

MaybeOptions PVECameraController::OnCameraMove(bool /*hasCallBack*/, const MaybeOptions& options) {
    if (PlayerState() == AI_STATE::Move) return std::nullopt;
    const engine::Vector2* pixels = nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload ends in the log entry below.
    if (options && !options->empty()) pixels = std::any_cast<engine::Vector2>(&options->front());
    if (!pixels) {
        engine::Log::Error("PVECameraController: CameraMoveEvent without the pointer's movement");
        return std::nullopt;
    }
    const Wexlo::WeaponInfo* info = PlayerWeapondata ? PlayerWeapondata->weaponInfo : nullptr;
    // Without weapon data the speed is 0 and the drag turns nothing.
    const float speed = info ? info->camera_move_speed : 0;
    const float fov = _core ? _core->fieldOfView : DefaultFOV;
    // The turn shrinks with the field of view, so a zoomed view moves more slowly for the same
    // drag. With speed 0.1, field of view 50, sensitivity 1 and 10 pixels, d is 20; at
    // SensitivityX 8 that becomes 20 * 2 * 8 / 100 = 3.2 degrees.
    const engine::Vector2 d = speed * fov * GlobalMiscData::Instance().Sensitivity() * *pixels * 0.4f;
    if (!_lockCamera)
        SetBaseCameraRotation(_baseRotation.x + 2 * d.x * SensitivityX / 100,
                              _baseRotation.y + 2 * d.y * SensitivityY / 100);
    return std::nullopt;
}

// --- every frame ---

void PVECameraController::Update() {
    if (_instance.get() != this) return;
    if (std::abs(_waggleDeltaX) >= 0.0001f || std::abs(_waggleDeltaY) >= 0.0001f)
        PreUpdateStandedPlayer(_baseRotation.x, _baseRotation.y);
    UpdateFieldOfView();
    UpdateShake();
}

void PVECameraController::UpdateFieldOfView() {
    if (std::abs(_fovStep) < 0.001f || !_core) return;
    // Unscaled: slow motion does not slow a zoom.
    _core->fieldOfView += _fovStep * engine::Time::unscaledDeltaTime();
    // The test depends on the direction of the zoom, so a step that overshoots is caught either
    // way and the value lands exactly on the target.
    const bool passed = _fovStep > 0 ? _core->fieldOfView > _desiredFOV : _core->fieldOfView < _desiredFOV;
    if (passed) {
        _core->fieldOfView = _desiredFOV;
        _fovStep = 0;
    }
}

void PVECameraController::UpdateShake() {
    if (!_onShake) return;
    const float now = engine::Time::time();
    const float elapsed = now - _shakeStartTime;
    // A period lasts 1 / frequency seconds, and the amplitude shrinks at the end of each one. With
    // maximum 2, factor 0.5 and minimum 0.3 it runs 2, 1, 0.5, and then 0.25 ends the shake. The
    // frequency and the minimum must be above 0 and the factor below 1 for it to end.
    if (elapsed > 1.0f / static_cast<float>(_shakeFrequency)) {
        _shakeStartTime = now;
        _currentMaxShakePitch *= _shakeFator;
        if (_currentMaxShakePitch < _minShakePitch) {
            _onShake = false;
            // Cleared so that no leftover tilt stays in GetEulerAngles.
            _currentShakePitchOffset = 0;
            return;
        }
    }
    _currentShakePitchOffset = std::sin(elapsed) * _currentMaxShakePitch;
}

void PVECameraController::LateUpdate() {
    if (_instance.get() != this || _lockCamera) return;
    // The body is turned before the keys are read, so a press takes hold from the next frame.
    if (!isBx) RotateCamera(_rotation.x, _rotation.y);
    // A development aid: Left Shift holds the view still.
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) isBx = true;
    if (engine::Input::GetKeyUp(engine::KeyCode::LeftShift)) isBx = false;
}

// --- zoom, shake, sway, punch ---

void PVECameraController::ChangeFOV(float fov, bool manual, float manualTime) {
    // The last target is compared, not the current field of view.
    if (std::abs(fov - _desiredFOV) <= 0.001f) return;
    _desiredFOV = fov;
    // The speed is worked out from the current value, so a change in the middle of a zoom still
    // takes the full duration from there. Going from 50 to 30 in 0.3 seconds gives about -66.7
    // degrees per second.
    const float current = _core ? _core->fieldOfView : DefaultFOV;
    // A manual time of 0.01 or less is ignored, which also keeps the division away from 0.
    if (manual && manualTime > 0.01f) {
        _fovStep = (fov - current) / manualTime;
        FOVChangeDuration = manualTime;  // and every later transition with it
    } else {
        _fovStep = (fov - current) / FOVChangeDuration;
    }
}

// A new shake replaces a running one; the amplitudes are not added.
void PVECameraController::ShakeCamera(float maxPitch, float minPitch, int frequency, float factor) {
    _minShakePitch = minPitch;
    _shakeFrequency = frequency;
    _shakeFator = factor;
    _shakeStartTime = engine::Time::time();
    _currentMaxShakePitch = maxPitch;
    _onShake = true;
}

void PVECameraController::WaggleCamera(float deltaX, float deltaY) {
    // The body takes one degree on each axis next frame, whatever the sway.
    _waggleDeltaX = 1;
    _waggleDeltaY = 1;
    const AI_STATE state = PlayerState();
    const bool moving = state == AI_STATE::Move || state == AI_STATE::Moveing;
    if (moving || SectionManager::Instance().subLevelId == kFirstStage_PVECameraController || !isBeWaggle)
        return;
    // The sway starts from the base direction and is not written back, so repeated calls do not
    // drift. It turns the camera's own transform, not the body.
    RefreshCamera(Mathf::Clamp(_baseRotation.x + deltaX, _minX, _maxX),
                  Mathf::Clamp(_baseRotation.y + deltaY, _minY, _maxY));
}

void PVECameraController::SetPunchStringFactor(float damping, float spring) {
    _punchDamping = damping;
    _punchSpring = spring;
}

void PVECameraController::SetPunchShakeFactor(float factor) {
    _punchShakeFactor = factor;
}

void PVECameraController::RecoverPunchAngle() {
    // Both the angle and its speed must be near 0, because a punch swinging through the centre
    // still has speed.
    if (glm::length(_weaponPunchAngle) <= 0.001f && glm::length(_weaponPunchAngleRecover) <= 0.001f) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // The angle moves first, and the new angle then pulls on the speed. With the default damping 5
    // and spring 20, a frame of 0.02 seconds and an angle of 2 at rest, the speed becomes -2 * 0.4
    // = -0.8, and the next frame moves the angle to 1.984. The lower bound of 0 on the damping
    // keeps a long frame from reversing the speed.
    _weaponPunchAngle += _weaponPunchAngleRecover * dt;
    _weaponPunchAngleRecover = _weaponPunchAngleRecover * std::max(0.0f, 1 - _punchDamping * dt) -
                               _weaponPunchAngle * Mathf::Clamp(_punchSpring * dt, 0.0f, 2.0f);
    _weaponPunchAngle.x = Mathf::Clamp(_weaponPunchAngle.x, -89.0f, 89.0f);
    _weaponPunchAngle.y = Mathf::Clamp(_weaponPunchAngle.y, -179.0f, 179.0f);
    _weaponPunchAngle.z = Mathf::Clamp(_weaponPunchAngle.z, -89.0f, 89.0f);
}

// --- the adrenaline animation ---

void PVECameraController::ShowBtEffect() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) {
        animator->setEnabled(true);
        animator->CrossFadeInFixedTime("CameraBt", 0.1f);
    }
    // The animator is on only for the effect and is switched off again 1.3 seconds later.
    Invoke("Bteffectend", 1.3f);
}

void PVECameraController::Bteffectend() {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->setEnabled(false);
}

// --- composition ---

engine::Vector3 PVECameraController::GetEulerAngles(float yaw, float pitch) const {
    const float a = PunchScale();
    // Pitch is stored up positive, but a positive Euler x looks down, hence the minus. Pitch 10
    // with a punch of -2 at scale 1 gives -12.
    float x = _currentShakePitchOffset - pitch + a * _weaponPunchAngle.x;
    // Brings a large angle back to its signed form, 200 to -160.
    if (x > 180) x -= 360;
    return {x, yaw + a * _weaponPunchAngle.y, a * _weaponPunchAngle.z};
}

float PVECameraController::PunchScale() const {
    // Rifles, scoped rifles, shotguns and pistols kick at full size at every zoom.
    if (MainWeaponIsSnipeGun()) return 1;
    if (_onShake) return 1;
    const float fov = _core ? _core->fieldOfView : DefaultFOV;
    // For other weapons the punch shrinks with the zoom: with the default settings it is 1.48 at a
    // field of view of 50 and 30 / 50 * 1.48 = 0.888 at 30.
    return fov / DefaultFOV * fovScale;
}

void PVECameraController::RefreshCamera(float yaw, float pitch) {
    transform().setEulerAngles(GetEulerAngles(yaw, pitch));
}

void PVECameraController::RotateCamera(float yaw, float pitch) {
    ActionController* player = _player.get();
    if (!player || !player->IsAlived()) return;
    const engine::Vector3 e = GetEulerAngles(yaw, pitch);
    // The roll is dropped so that the body stays upright; RefreshCamera keeps it for the camera.
    player->transform().setEulerAngles({e.x, e.y, 0});
}

// --- the local player ---

AI_STATE PVECameraController::PlayerState() const {
    ActionController* player = _player.get();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    return agent ? agent->StateMech().CurrentState() : AI_STATE::None;
}

// A missing player, agent, manager or weapon counts as no, and PunchScale then goes on to its
// other cases.
bool PVECameraController::MainWeaponIsSnipeGun() const {
    ActionController* player = _player.get();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* weapon = weapons ? weapons->MasterWeapon() : nullptr;
    return weapon && weapon->IsSnipeGun();
}
