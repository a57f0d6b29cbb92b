#pragma once
// Turns a turntable about the world up axis: continuously while `_beRotate`, and for `downTime`
// seconds of game time after a purchase (`WeaponRotate`); with both on it turns twice as fast.
// The bus event "ItemAutoRotate" ends the timed spin.
#include "core/EventDispatcher.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class ItemAutoRotate : public engine::Behaviour {
public:
    void SetRotate(bool isRotate, bool timeScale);
    void SetWeaponRotate(bool isRotate) { WeaponRotate = isRotate; }
    // "ItemAutoRotate": ends the timed spin.
    MaybeOptions isWeaponRotate(bool, const MaybeOptions&);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    bool _beRotate = false;
    bool WeaponRotate = false;
    float _rotateSpeed = 120;             // degrees per second
    engine::Vector3 _currentR{0, 0, 0};   // the Euler angles being applied
    bool mIsUnScaleTime = false;          // turns through a pause
    float rotateNum = 0;                  // not read
    float downTime = 24;                  // seconds of the timed spin
    float time = 0;                       // seconds of the timed spin so far

private:
    void Step(float deltaTime);
};
