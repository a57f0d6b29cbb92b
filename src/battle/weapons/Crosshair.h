#pragma once
// The crosshair widgets of the battle screen share this base; the scope overlay is one of them.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

enum class CrosshairType { Default = 0, OtherAim = 1, SnipeAim = 2, LightAim = 3, RocketAim = 4 };

class Crosshair : public engine::Behaviour {
public:
    // --- operations, in slot order (nothing unless stated) ---
    // Shows or hides the widget's object.
    virtual void Enable(bool isEnabled);
    virtual bool IsEnable() const;
    virtual void SetColor(engine::Color /*color*/) {}
    virtual void DrawCSCrosshair(float /*accuracy*/) {}
    virtual void OnFireAmmo() {}
    virtual void ShowCoolDown(float /*cdTime*/) {}
    virtual void StopCoolDown() {}
    virtual void SetCrosshairDistance(float /*newDistance*/) {}
    virtual void RecoilEffect() {}
    virtual void BxEffext() {}
    virtual void QuitBX() {}
    virtual void ShowMoveAni(float /*x*/, float /*y*/) {}

    void Serialize(engine::Fields& f) override;

    CrosshairType type = CrosshairType::Default;
};
