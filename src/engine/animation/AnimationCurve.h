#pragma once
// A keyframed curve evaluated at t (tween easings, time-scale curves, reticle pulses).
// Between keys the value follows a cubic Hermite segment through the keys' tangents; outside the
// keys it holds the first or last value.
//
// JSON form (a serialized field): [[time, value], [time, value, inTangent, outTangent], ...]
// or [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...].
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // --- common shapes ---
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // --- keys ---
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Keeps the keys in time order; gives the new key's index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);

    // --- evaluation ---
    // 0 for a curve without keys.
    float Evaluate(float t) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

void to_json(nlohmann::json& j, const AnimationCurve& curve);
void from_json(const nlohmann::json& j, AnimationCurve& curve);

}  // namespace engine
