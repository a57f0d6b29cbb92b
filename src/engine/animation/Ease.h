#pragma once
// Tween easings: a position t in [0, 1] of a tween mapped to how far its value has gone.
#include <string>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the tweens' default
    InOutQuad,
    InQuart,
    OutQuart,
    Flash,  // rises and falls in steps (the parameter is the number of steps, 1 unless given)
    InBounce,
    OutBounce,
    Custom,  // a keyframed curve
};

class Easing {
public:
    // `param` only matters for Flash.
    static float Evaluate(Ease ease, float t, float param = 0);
    // "OutQuad", "Linear", ...; false for an unknown name.
    static bool FromName(const std::string& name, Ease& ease);
    static const char* Name(Ease ease);
};

}  // namespace engine
