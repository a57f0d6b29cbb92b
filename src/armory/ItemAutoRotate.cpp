/*
 * Adds a yaw step to the object's rotation each frame, driven by two independent switches: a
 * lasting one and a timed one. Both go through Step, and the bus event clears the timed switch.
 */
#include "armory/ItemAutoRotate.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_ItemAutoRotate = engine::ComponentRegistry::Register<ItemAutoRotate>("ItemAutoRotate");
}

void ItemAutoRotate::Awake() {
    _currentR = transform().eulerAngles();
    EventDispatcher::RegEvent(UIEventKeyDef::ItemAutoRotate, engine::Handler::Of(this, &ItemAutoRotate::isWeaponRotate));
}

void ItemAutoRotate::OnDestroy() {
    // The handler is bound to this object, so it must not outlive it. It is built from the same
    // object and method as in Awake to match that registration.
    EventDispatcher::UnRegEvent(UIEventKeyDef::ItemAutoRotate,
                                engine::Handler::Of(this, &ItemAutoRotate::isWeaponRotate));
}

void ItemAutoRotate::SetRotate(bool isRotate, bool timeScale) {
    _beRotate = isRotate;
    mIsUnScaleTime = timeScale;
}

MaybeOptions ItemAutoRotate::isWeaponRotate(bool, const MaybeOptions&) {
    WeaponRotate = false;
    return std::nullopt;
}

void ItemAutoRotate::Step(float deltaTime) {
    // Read afresh each step, so a rotation set from elsewhere is continued, not overwritten.
    _currentR = transform().eulerAngles();
    // Keeps the angle below a full turn: at 120 degrees per second and a 0.05 s frame, 357 becomes
    // 363 and wraps to 3.
    _currentR.y = std::fmod(_currentR.y + _rotateSpeed * deltaTime, 360.0f);
    transform().setEulerAngles(_currentR);
}

void ItemAutoRotate::Update() {
    const float delta = mIsUnScaleTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (_beRotate) Step(delta);
    if (WeaponRotate) {
        // The countdown runs on game time even when the turning uses unscaled time, so a pause
        // does not use up the spin.
        time += engine::Time::deltaTime();
        if (time > downTime) {
            time = 0;
            WeaponRotate = false;
        }
        // The frame that ends the spin still turns once more.
        Step(delta);
    }
}

void ItemAutoRotate::Serialize(engine::Fields& f) {
    f.Field("_beRotate", _beRotate);
    f.Field("_rotateSpeed", _rotateSpeed);
    f.Field("mIsUnScaleTime", mIsUnScaleTime);
    f.Field("downTime", downTime);
}
