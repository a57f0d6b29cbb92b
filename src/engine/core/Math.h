#pragma once
// Maths helpers with the engine's conventions: left-handed, Y up, +Z forward, +X right, angles in
// degrees. Euler angles apply z, then x, then y, and read back in [0, 360).
#include "engine/core/Types.h"

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value);  // 0 when a == b
    static float Repeat(float t, float length);               // t wrapped into [0, length]
    static float PingPong(float t, float length);             // 0 -> length -> 0 ...
    // Equal within a relative millionth (and a few of the smallest floats near zero).
    static bool Approximately(float a, float b);
    static float MoveTowards(float current, float target, float maxDelta);
    static float Sign(float f);  // 1 for zero and above, -1 below
};

// --- vectors ---
Vector3 Normalize(const Vector3& v);  // zero for vectors too short to have a direction
float Distance(const Vector3& a, const Vector3& b);
float SqrMagnitude(const Vector3& v);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0 ... 180; 0 when either is zero
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);

// --- colours ---
Color Lerp(const Color& a, const Color& b, float t);  // each channel, t clamped to [0, 1]

// --- quaternions ---
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
Vector3 EulerAngles(const Quaternion& q);                  // each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);  // identity for a zero axis
// Rotation whose forward is `forward` and whose up leans to `up`; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped, shortest way
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);   // normalised, t clamped, shortest way
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees between the two rotations
float Dot(const Quaternion& a, const Quaternion& b);
// Same rotation within `tolerance` of |dot| from 1 (q and -q are the same rotation).
bool QuatEquals(const Quaternion& a, const Quaternion& b, float tolerance = 1e-6f);
Vector3 Forward(const Quaternion& q);  // q * +Z
Vector3 Right(const Quaternion& q);    // q * +X
Vector3 Up(const Quaternion& q);       // q * +Y

}  // namespace engine
