#pragma once
// A canvas group paired with a flag (a banner and whether it takes part).
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

struct CanvasGroupWithBool {
    CanvasGroupWithBool() = default;
    CanvasGroupWithBool(engine::Ref<engine::CanvasGroup> group, bool on) : cg(std::move(group)), state(on) {}

    engine::Ref<engine::CanvasGroup> cg;
    bool state = true;
};
