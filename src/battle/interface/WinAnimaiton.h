#pragma once
// A stand-alone count-up of a result: gold and element roll up to their targets in about 60 steps;
// the experience is shown as it is. Not opened by any page; kept for the result screens that use it.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class WinAnimaiton : public engine::Behaviour {
public:
    static constexpr float Step = 0.02f;  // seconds between two counts
    static constexpr int Steps = 60;      // a counter reaches its target in about this many counts

    void Awake() override;
    // Sets the targets and starts counting at once.
    void Start() override;
    // One count of both counters.
    void Tick();
    void CanclAnimation();
    // Plays the named state of the animator.
    void ResultPlayStart_2(const std::string& name);
    void ResultPlayStart() {}
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::Text> GoldLabel, ElementLabel, ExpLabel;
    engine::Ref<engine::Animator> animator;

    // --- targets and counters ---
    float gold = 0, element = 0, exp = 0;
    int curGold = 0, curElement = 0;

private:
    // Shows the counter and moves it on by a sixtieth of the target; the target once reached.
    static void Count(engine::Text* label, int& current, float target);
};
