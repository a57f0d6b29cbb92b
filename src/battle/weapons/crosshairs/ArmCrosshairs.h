#pragma once
// The crosshairs of the battle screen other than the scope: the default dot and the arm kinds.
#include <vector>

#include "battle/weapons/Crosshair.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class Crosshair_Default : public Crosshair {
public:
    void Enable(bool isEnabled) override;
    void ShowCoolDown(float cdTime) override;
    void StopCoolDown() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> sprite;    // its image
    engine::Ref<engine::Image> coolDown;  // fill shows a cool-down
    float cdTime = 0, timer = 0;          // stored only; the default does not animate
};

// What the arm kinds share: their arms, the colour and the cool-down fill.
class ArmCrosshair : public Crosshair {
public:
    void SetColor(engine::Color color) override;
    void ShowCoolDown(float cdTime) override;
    void StopCoolDown() override;
    void FixedUpdate() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> core;      // its own image
    std::vector<engine::Ref<engine::SceneObject>> crosses;  // "up", "down", "left", "right"
    std::vector<engine::Ref<engine::Image>> images;         // their images
    engine::Ref<engine::Image> coolDown;
    float cdTime = 0, timer = 0;  // seconds

protected:
    // The arms by name and their images.
    void FindArms();
    void PlaceArm(size_t i, float x, float y);
    virtual bool FillsCoolDown() const { return true; }
    virtual bool ColoursCoolDown() const { return true; }
};

class Crosshair_Other : public ArmCrosshair {
public:
    void Awake() override;
    void Enable(bool isEnabled) override;
    void DrawCSCrosshair(float accuracy) override;
    void Serialize(engine::Fields& f) override;

    float crossSizeNormal = 26, crossSizeBase = 26;
    bool isInit = false;

private:
    void Init();
};

// The arm kinds whose arms stay put but keep a spread for a burst.
class BurstCrosshair : public ArmCrosshair {
public:
    void Awake() override;
    void OnFireAmmo() override;
    void DrawCSCrosshair(float accuracy) override { targetInaccurrency = accuracy; }
    void SetCrosshairDistance(float newDistance) override { enlargeDistance = newDistance; }
    void Serialize(engine::Fields& f) override;

    float enlargeDistance = 40, originalDistance = 4, csCrosshairSpeed = 2;
    float fireBurstDuration = 0.1f, fireBurstDistance = 8;
    float targetInaccurrency = 0, curInaccurrency = 0, curFireBurstDistance = 0;
    float burstStartTime = 0;  // game time of the last shot; 0 no burst
};

class Crosshair_Other1 : public BurstCrosshair {
public:
    Crosshair_Other1() { fireBurstDuration = 0.25f; }
    void Enable(bool isEnabled) override;
};

class Crosshair_Lighting : public BurstCrosshair {
public:
    void Enable(bool isEnabled) override;
};

class Crosshair_Rocket : public BurstCrosshair {
public:
    void Update() override;

protected:
    bool FillsCoolDown() const override { return false; }
    bool ColoursCoolDown() const override { return false; }
};
