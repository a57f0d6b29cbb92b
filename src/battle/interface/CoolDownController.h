#pragma once
// The radial cool-down over a skill button or a team unit: the fill empties on the fixed step in
// game time, so it stands still while the game is paused.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class CoolDownController : public engine::Behaviour {
public:
    // Starts (or restarts) a cool-down of cdTime seconds.
    void ShowCoolDown(float cdTime);
    void ShowCoolDownAndControl(float cdTime, std::function<void()> succe);
    void StopCoolDown();
    bool IsCoolDown() const { return _timer <= 0; }
    float TimeLeft() const { return _timer; }

    void Awake() override;
    void FixedUpdate() override;

    float _cdTime = 0;      // the cool-down's length, seconds
    bool isExcute = true;   // no controlled cool-down runs
    engine::Ref<engine::Image> _image;
    float _timer = 0;       // seconds left
    std::function<void()> callback;
};
