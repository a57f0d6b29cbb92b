/*
 * Starts the marker at a multiple of its own scale, tweens it back once, then turns it toward the
 * battle camera each frame while mIsLookAtCamera is set.
 */
#include "battle/actors/markers/MarkControl.h"

#include "battle/weapons/PVECameraController.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_MarkControl = engine::ComponentRegistry::Register<MarkControl>("MarkControl");
}

void MarkControl::Serialize(engine::Fields& f) {
    f.Field("mScaleAnimDelayTime", mScaleAnimDelayTime);
    f.Field("mScaleAnim", mScaleAnim);
    f.Field("mScaleAnimTime", mScaleAnimTime);
    f.Field("mIsLookAtCamera", mIsLookAtCamera);
}

void MarkControl::Start() {
    // The existing scale is the end of the tween, so it is read before being enlarged: with 0.5
    // and a factor of 3 the marker starts at 1.5 and returns to 0.5.
    const engine::Vector3 end = transform().localScale();
    transform().setLocalScale(end * mScaleAnim);
    engine::Tweens::Scale(transform(), end, mScaleAnimTime)->SetDelay(mScaleAnimDelayTime)->SetEase(mScaleAnimCurve)->SetAutoKill(true);
}

void MarkControl::Update() {
    if (!mIsLookAtCamera) return;
    PVECameraController* cams = PVECameraController::Instance();
    if (engine::Camera* cam = cams ? cams->Core() : nullptr) transform().LookAt(cam->transform().position());
}
