#pragma once
// The reload progress widget among the crosshairs: a fill and the seconds left, on game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ReloadIndicator : public engine::Behaviour {
public:
    // The reload's length and the part already done, seconds; the display runs from there.
    void SetReloadTime(float rt, float d) {
        reloadTime = rt;
        duration = d;
        showReloadIndicator = true;
    }

    void Awake() override;
    void Update() override;

    float reloadTime = 5;  // the reload's length, seconds
    engine::Ref<engine::Image> progress;      // child "Sprite"
    engine::Ref<engine::Text> progressText;   // child "Text"
    float duration = 0;                       // seconds of the reload done
    bool showReloadIndicator = false;                   // the display runs
};
