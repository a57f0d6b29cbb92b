/*
 * Rolls two result counters up to fixed targets on a repeating timer and plays animator states by
 * name. Awake registers the callable names, Start sets the targets and starts the "Tick" timer,
 * and CanclAnimation stops it.
 */
#include "battle/interface/WinAnimaiton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WinAnimaiton = engine::ComponentRegistry::Register<WinAnimaiton>("WinAnimaiton");
}

void WinAnimaiton::Awake() {
    RegisterMethod("Tick", [this] { Tick(); });
    RegisterMethod("CanclAnimation", [this] { CanclAnimation(); });
    RegisterMethod("ResultPlayStart", [this] { ResultPlayStart(); });
    RegisterMethod("ResultPlayStart_2", [this](const std::any& arg) {
        if (const auto* name = std::any_cast<std::string>(&arg)) ResultPlayStart_2(*name);
    });
}

void WinAnimaiton::Start() {
    gold = 8000;
    element = 700;
    exp = 120;
    if (ExpLabel) ExpLabel->setText(std::to_string(static_cast<int>(exp)));
    InvokeRepeating("Tick", 0, Step);
}

// The step is a whole number: 8000 / 60 gives 133, so 61 counts bring the counter to 8113. The
// next call shows the exact 8000, so the overshoot is never displayed.
void WinAnimaiton::Count(engine::Text* label, int& current, float target) {
    const int goal = static_cast<int>(target);
    if (current < goal) {
        if (label) label->setText(std::to_string(current));
        current += goal / Steps;
    } else if (label) {
        label->setText(std::to_string(goal));
    }
}

void WinAnimaiton::Tick() {
    Count(GoldLabel.get(), curGold, gold);
    Count(ElementLabel.get(), curElement, element);
}

void WinAnimaiton::CanclAnimation() {
    // Reaching the targets does not stop the timer; until this call each tick writes the final
    // numbers again.
    CancelInvoke("Tick");
}

void WinAnimaiton::ResultPlayStart_2(const std::string& name) {
    if (animator) animator->Play(name);
}

void WinAnimaiton::Serialize(engine::Fields& fields) {
    fields.Ref("GoldLabel", GoldLabel);
    fields.Ref("ElementLabel", ElementLabel);
    fields.Ref("ExpLabel", ExpLabel);
    fields.Ref("animator", animator);
}
