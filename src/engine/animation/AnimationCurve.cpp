/*
 * Builds keyframed curves, samples them and converts them to and from JSON. The constructor and
 * AddKey both keep the keys in time order, which the binary search in Evaluate depends on. Reading
 * JSON goes through the constructor, so a file may list its keys in any order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Keys of equal time keep their given order: the curve arrives at the first one's value and
    // leaves from the last one's.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so they get a flat slope; (0, 0) to (2, 1) gives
    // 0.5.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The new key goes after keys of equal time: adding time 1 to keys at 0, 1, 2 returns index 2.
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite basis; tangents are slopes per second, so they scale with the segment's length.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Keys (0, 0) and (2, 1) with slope 0.5 give 0.125 + 0.5 - 0.125 = 0.5 at t = 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    j = nlohmann::json::array();
    for (auto& k : curve.keys()) j.push_back({k.time, k.value, k.inTangent, k.outTangent});
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    std::vector<Keyframe> keys;
    const nlohmann::json& list = j.is_object() && j.contains("keys") ? j.at("keys") : j;
    for (auto& k : list) {
        Keyframe key;
        // An array key needs a time and a value, or at() throws; tangents left out stay 0.
        if (k.is_array()) {
            key.time = k.at(0).get<float>();
            key.value = k.at(1).get<float>();
            if (k.size() > 2) key.inTangent = k.at(2).get<float>();
            if (k.size() > 3) key.outTangent = k.at(3).get<float>();
        } else {
            key.time = k.value("time", 0.0f);
            key.value = k.value("value", 0.0f);
            key.inTangent = k.value("inTangent", 0.0f);
            key.outTangent = k.value("outTangent", 0.0f);
        }
        keys.push_back(key);
    }
    curve = AnimationCurve(std::move(keys));
}

}  // namespace engine
