/*
 * Counts a reload up from the part already done and draws it as a filling image and a falling
 * number of seconds. SetReloadTime starts the run, and Update ends it by itself.
 */
#include "battle/weapons/crosshairs/ReloadIndicator.h"

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_ReloadIndicator =
    engine::ComponentRegistry::Register<ReloadIndicator>("ReloadIndicator");
}  // namespace

void ReloadIndicator::Awake() {
    if (engine::Transform* t = transform().Find("Sprite")) progress = t->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* t = transform().Find("Text")) progressText = t->gameObject()->GetComponent<engine::Text>();
}

void ReloadIndicator::Update() {
    if (!showReloadIndicator) return;
    duration += engine::Time::deltaTime();
    // A reload of no length ends at once, empty and at "0.0".
    if (reloadTime <= duration) {
        duration = 0;
        showReloadIndicator = false;
    }
    // With 1.5 of 5 seconds done the fill is 0.3 and the text "3.5". The frame that ends the run
    // still draws, which empties the fill.
    if (auto* img = progress.get()) img->setFillAmount(reloadTime > 0 ? duration / reloadTime : 0);
    if (auto* text = progressText.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", reloadTime > 0 ? reloadTime - duration : 0.0f);
        text->setText(buf);
    }
}
