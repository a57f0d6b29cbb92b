#include "battle/weapons/PVECameraController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVECameraController>("PVECameraController");
}

void PVECameraController::Awake() {
    _instance = this;
    _core = gameObject()->GetComponent<engine::Camera>();
}

void PVECameraController::OnDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void PVECameraController::Update() {}
void PVECameraController::LateUpdate() {}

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

void PVECameraController::Init(float /*angleOffset*/) {}
void PVECameraController::SetFieldSize(Bunker* /*bunker*/, bool /*setCamera*/) {}
void PVECameraController::SetBaseCameraRotation(float yaw, float pitch) {
    _baseRotation = {yaw, pitch};
}
void PVECameraController::ChangeFOV(float /*fov*/, bool /*manual*/, float /*manualTime*/) {}
void PVECameraController::ShakeCamera(float /*maxPitch*/, float /*minPitch*/, int /*frequency*/, float /*factor*/) {}
void PVECameraController::WaggleCamera(float /*deltaX*/, float /*deltaY*/) {}
void PVECameraController::SetPunchStringFactor(float damping, float spring) {
    _punchDamping = damping;
    _punchSpring = spring;
}
void PVECameraController::SetPunchShakeFactor(float factor) {
    _punchShakeFactor = factor;
}
void PVECameraController::RecoverPunchAngle() {}
void PVECameraController::ShowBtEffect() {}
void PVECameraController::Bteffectend() {}
engine::Vector3 PVECameraController::GetEulerAngles(float yaw, float pitch) const {
    return {-pitch, yaw, 0};
}
void PVECameraController::RefreshCamera(float /*yaw*/, float /*pitch*/) {}
void PVECameraController::RotateCamera(float /*yaw*/, float /*pitch*/) {}
void PVECameraController::PreUpdateStandedPlayer(float /*yaw*/, float /*pitch*/) {}
MaybeOptions PVECameraController::OnCameraMove(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    return std::nullopt;
}
bool PVECameraController::PlayerMoving() const {
    return false;
}
float PVECameraController::PunchScale() const {
    return 1;
}
