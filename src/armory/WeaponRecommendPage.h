#pragma once
// The panel that presents the weapon lent for a mode: while it shows the trial weapon's icon and
// name, game time stands still. Time runs again when the panel is hidden or destroyed, so leaving
// it never leaves the game frozen; without a trial weapon it does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WeaponRecommendPage : public engine::Behaviour {
public:
    WeaponRecommendPage();

    // Hides the panel (bound in the template).
    void Close();

    // --- engine callbacks ---
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> WeaponIcon;
    engine::Ref<engine::Text> WeaponName;

private:
    // Time scale 1 again, when this panel stopped it.
    void ResumeTime();

    bool stoppedTime_ = false;  // Start set the time scale to 0
};
