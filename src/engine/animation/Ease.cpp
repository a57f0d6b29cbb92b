/*
 * Maps a tween's position to its eased value and converts eases to and from their names. Evaluate
 * clamps the position to [0, 1] before choosing a formula, so OutBounce and Flash can rely on that
 * range.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float OutBounce(float t) {
    // Four falling arcs, each a parabola, with heights 1, 3/4, 15/16 and 63/64 of the way.
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so each arc ends at 1 and the next starts there: at t = 2/d the second arc
    // gives 0.25 + 0.75.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With 4 steps, t = 0.3 scales to 1.2: step 1, 0.2 into it and falling, gives 0.8. A param of 0 or
// less means one step.
float Flash(float t, float param) {
    int steps = std::max(1, static_cast<int>(std::lround(param > 0 ? param : 1)));
    float scaled = t * steps;
    // The cap keeps t = 1 in the last step, so an even count ends at 0 and an odd one at 1.
    int step = std::min(steps - 1, static_cast<int>(scaled));
    float within = scaled - step;
    // Odd-numbered steps (the 1st, 3rd, ...) rise, the others fall back.
    return step % 2 == 0 ? within : 1 - within;
}

struct Named_Ease {
    Ease ease;
    const char* name;
};
// An ease without a row here gets the name "?" and cannot be found by name.
constexpr Named_Ease kNames[] = {
    {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},     {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InQuart, "InQuart"},   {Ease::OutQuart, "OutQuart"},
    {Ease::Flash, "Flash"},         {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::Custom, "Custom"},
};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float param) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:  // the curve is applied by the tween
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::Flash:
            return Flash(t, param);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

bool Easing::FromName(const std::string& name, Ease& ease) {
    for (auto& n : kNames)
        if (name == n.name) {
            ease = n.ease;
            return true;
        }
    return false;
}

const char* Easing::Name(Ease ease) {
    for (auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "?";
}

}  // namespace engine
