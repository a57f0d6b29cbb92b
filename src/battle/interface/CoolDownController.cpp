/*
 * Counts a cool-down in fixed steps, showing the share left as the image's fill. When it runs out,
 * isExcute is raised and the stored callback is called once.
 */
#include "battle/interface/CoolDownController.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool registered_CoolDownController =
    engine::ComponentRegistry::Register<CoolDownController>("CoolDownController");
}  // namespace

void CoolDownController::Awake() { _image = GetComponent<engine::Image>(); }

void CoolDownController::ShowCoolDown(float cdTime) {
    _cdTime = _timer = cdTime;
    engine::Trace::Line("battle", "cool-down " + std::to_string(static_cast<int>(cdTime)) + " s on " +
                                      gameObject()->name());
}

// Ignored while isExcute is false, so a running controlled cool-down cannot be restarted from
// here.
void CoolDownController::ShowCoolDownAndControl(float cdTime, std::function<void()> succe) {
    if (!isExcute) return;
    _cdTime = _timer = cdTime;
    if (succe) {
        isExcute = false;
        succe();
    }
}

// The waiting callback is dropped without being called.
void CoolDownController::StopCoolDown() {
    _timer = 0;
    if (auto* img = _image.get()) img->setFillAmount(0);
    callback = nullptr;
}

void CoolDownController::FixedUpdate() {
    if (_timer <= 0) return;
    _timer -= engine::Time::fixedDeltaTime();  // fixed steps follow game time
    // With 2 s left of 5 the fill is 0.4.
    if (auto* img = _image.get()) img->setFillAmount(_cdTime > 0 ? _timer / _cdTime : 0);
    if (_timer > 0) return;
    _timer = 0;
    isExcute = true;
    // Emptied before the call, so a callback stored during it is kept.
    if (auto cb = std::move(callback)) {
        callback = nullptr;
        cb();
    }
}
