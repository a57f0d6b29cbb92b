/*
 * Scalar, vector and quaternion helpers that keep no state between calls. Vectors too short to
 * give a direction get a fixed answer, such as a zero vector, a zero angle or the identity
 * rotation, so callers need not test for them first. The quaternion functions build on one
 * another: Euler chains three AngleAxis turns, LookRotation falls back on FromToRotation, and
 * Slerp and RotateTowards share one unclamped interpolation that relies on them to limit its
 * fraction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {
constexpr float kEpsilonNormal = 1e-15f;  // squared length below which a direction is undefined
}  // namespace

// --- Mathf ---

float Mathf::Clamp(float value, float min, float max) {
    // A NaN value fails both comparisons and comes back unchanged.
    return value < min ? min : value > max ? max : value;
}
int Mathf::Clamp(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}
float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Also works for a falling range: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
// The floor makes negative input wrap upwards: t = -1, length = 3 gives -1 + 3 = 2. The clamp
// absorbs rounding at the ends; length must be above zero.
float Mathf::Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float Mathf::PingPong(float t, float length) {
    // One full cycle is there and back: with length 3, t = 4 stays 4 and gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
bool Mathf::Approximately(float a, float b) {
    // The comparison below is strict, so without this floor two zeros would not count as equal.
    const float tiny = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), tiny);
}
float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter around it. A negative maxDelta
    // never passes this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// --- vectors ---

Vector3 Normalize(const Vector3& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < kEpsilonNormal) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}
Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < std::numeric_limits<float>::epsilon()) return Vector3(0);
    // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) onto (2, 0,
    // 0) is 6 / 4 = 1.5 times it, (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / sqrLength);
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Color Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = SqrMagnitude(toTarget);
    // The zero test stands apart so that a negative step, which skips the second test, still
    // cannot reach the division with zero distance.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}

// --- quaternions ---

Quaternion Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Euler(float x, float y, float z) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(y, Vector3(0, 1, 0)) * AngleAxis(x, Vector3(1, 0, 0)) * AngleAxis(z, Vector3(0, 0, 1));
}

Vector3 EulerAngles(const Quaternion& q) {
    // Read from the rotated axes of R = Ry * Rx * Rz: forward = (sy cx, -sx, cy cx),
    // right.y = cx sz, up.y = cx cz.
    Quaternion n = glm::normalize(q);
    Vector3 f = n * Vector3(0, 0, 1), r = n * Vector3(1, 0, 0), u = n * Vector3(0, 1, 0);
    // Rounding may leave f.y slightly beyond 1 in size, which asin would turn into NaN.
    double sx = std::clamp(-static_cast<double>(f.y), -1.0, 1.0);
    double x = std::asin(sx), y, z;
    // Within about 0.06 degrees of vertical, cos x is so small that the atan2 arguments are mostly
    // rounding noise, hence the other branch.
    if (std::fabs(sx) < 1.0 - 5e-7) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-r.z, r.x);
        // With z fixed at zero the right axis is (cos y, 0, -sin y), from which y was just read.
        z = 0;
    }
    // fmod keeps the sign, so negative angles get a full turn added: -30 becomes 330.
    auto wrap = [](double radians) {
        double degrees = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
        float out = static_cast<float>(degrees < 0 ? degrees + 360.0 : degrees);
        return out >= 360.0f ? 0.0f : out;  // a tiny negative angle rounds up to 360 in float
    };
    return Vector3(wrap(x), wrap(y), wrap(z));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float length = glm::length(axis);
    if (length < 1e-6f) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * Mathf::Deg2Rad, axis / length);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalize(forward);
    if (SqrMagnitude(z) == 0.0f) return Quaternion(1, 0, 0, 0);
    // The order of both cross products fixes the handedness: up +Y and forward +Z give x = +X.
    // Recomputing y from z and x keeps the axes square even when `up` is slanted.
    Vector3 x = glm::cross(up, z);
    // A nearly zero cross product has no direction to normalise; a zero `up` ends here too.
    if (SqrMagnitude(x) < 1e-12f) return FromToRotation(Vector3(0, 0, 1), z);  // forward along up
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = Normalize(from), t = Normalize(to);
    if (SqrMagnitude(f) == 0.0f || SqrMagnitude(t) == 0.0f) return Quaternion(1, 0, 0, 0);
    float d = glm::dot(f, t);
    if (d >= 1.0f - 1e-6f) return Quaternion(1, 0, 0, 0);
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis square to `from`.
        Vector3 axis = glm::cross(Vector3(1, 0, 0), f);
        // The X axis itself gives no cross product when `from` lies along it, so Y steps in.
        if (SqrMagnitude(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = glm::cross(f, t);
    // The unnormalised parts are 1 + cos and sin of the full angle, which normalise to the cosine
    // and sine of half of it. At 90 degrees, 1 and 1 become 0.707 each. Near 180 degrees both
    // vanish, so the opposite case must be handled earlier.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

namespace {
// Negating b when the dot is negative keeps the rotation but takes the shorter arc.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = glm::dot(a, b);
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }
    // Nearly equal inputs make sin(angle) approach zero, so a straight blend replaces the
    // division.
    if (cosine > 1.0f - 1e-6f) return glm::normalize(a * (1.0f - t) + b * t);
    float angle = std::acos(cosine);
    return glm::normalize((a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / std::sin(angle));
}
}  // namespace

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Blends components without trigonometry, so the turning speed varies slightly along the way,
// unlike Slerp.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + target * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, the fraction is 1/3; the cap at 1 stops it at `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the doubling. Rotations less than about 0.16
    // degrees apart read as 0, which makes RotateTowards snap to its target.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

bool QuatEquals(const Quaternion& a, const Quaternion& b, float tolerance) {
    return std::fabs(Dot(a, b)) > 1.0f - tolerance;
}

Vector3 Forward(const Quaternion& q) {
    return q * Vector3(0, 0, 1);
}
Vector3 Right(const Quaternion& q) {
    return q * Vector3(1, 0, 0);
}
Vector3 Up(const Quaternion& q) {
    return q * Vector3(0, 1, 0);
}

}  // namespace engine
