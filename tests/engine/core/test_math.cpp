// Maths conventions (left-handed, Y up, degrees, Euler z-x-y) and the random generators.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <glm/geometric.hpp>

#include "engine/ExpectNear.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/device/ProgramSettings.h"

using namespace engine;

namespace {

// Multiplying a rotation by one of these unit axes shows where it sends that axis, which is how
// most rotation checks below are written.
const Vector3 kForward(0, 0, 1), kRight(1, 0, 0), kUp(0, 1, 0);

// Tighter than the transform tests: these are single operations, not chains of them.
void ExpectNear_Math(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // Only the default tolerance differs from the shared helper, so it is passed on explicitly.
    engine_test::ExpectNear(actual, expected, tolerance);
}

}  // namespace

TEST(MathTest, MathfEdgeCases) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.2f), 1.0f);
    // Lerp holds t within 0 and 1, so 1.5 gives the end value 20. The unclamped form runs on to 10
    // + 10 * 1.5 = 25.
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10, 20, -1), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // Equal ends leave no span to divide by, and the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);  // negative times wrap forwards
    EXPECT_FLOAT_EQ(Mathf::PingPong(2, 3), 2);
    // The value runs up to 3 and back down, repeating every 6: an input of 4 is 1 past the top, so
    // it gives 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(6, 3), 0);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Even a tiny value counts as different from an exact zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The remaining distance of 1 is less than the step of 3, so the result stops on the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    // Zero counts as positive here, so the result is never 0 for it.
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(180 * Mathf::Deg2Rad, 3.14159265f);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180);
}

TEST(MathTest, VectorHelpers) {
    EXPECT_FLOAT_EQ(Angle(kRight, kUp), 90);
    EXPECT_FLOAT_EQ(Angle(kRight, -kRight), 180);
    // A zero vector has no direction. The angle is defined as 0, where a plain division by the
    // length would give no number.
    EXPECT_EQ(Angle(Vector3(0), kUp), 0.0f);
    ExpectNear_Math(Normalize(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f));
    // A vector this short is treated as zero and not scaled up to length 1.
    ExpectNear_Math(Normalize(Vector3(1e-6f, 0, 0)), Vector3(0));
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(1, 2, 2)), 9);
    // Only the direction of the second vector matters: the dot product 2 divided by its squared
    // length 4 is 0.5, and 0.5 * 2 gives x = 1.
    ExpectNear_Math(Project(Vector3(1, 1, 0), Vector3(2, 0, 0)), Vector3(1, 0, 0));
    ExpectNear_Math(Project(Vector3(1, 1, 0), Vector3(0)), Vector3(0));
    ExpectNear_Math(Lerp(Vector3(0), Vector3(10, 0, 0), 2), Vector3(10, 0, 0));
    ExpectNear_Math(MoveTowards(Vector3(0), Vector3(10, 0, 0), 4), Vector3(4, 0, 0));
    ExpectNear_Math(MoveTowards(Vector3(0), Vector3(1, 0, 0), 4), Vector3(1, 0, 0));  // no overshoot
    ExpectNear_Math(Cross(kUp, kForward), kRight);  // left-handed: up x forward = right
    EXPECT_FLOAT_EQ(Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32);
}

TEST(MathTest, ColoursBlendPerChannelWithinTheEnds) {
    const Color from{0, 0.5f, 1, 1}, to{1, 0.5f, 0, 0};
    // A quarter of the way, red rises to 0.25 while blue falls to 0.75. Alpha is blended like the
    // other channels.
    EXPECT_EQ(Lerp(from, to, 0.25f), (Color{0.25f, 0.5f, 0.75f, 0.75f}));
    EXPECT_EQ(Lerp(from, to, 2), to);
    EXPECT_EQ(Lerp(from, to, -1), from);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, axis, expected;
    };
    // The rows with two angles settle the order. For 90, 0, 90 the roll takes right to up and the
    // pitch then takes up to forward; with the pitch first, right would end at up.
    const std::vector<Case> cases = {
        {{0, 90, 0}, kForward, kRight},  // turning right about up
        {{0, 90, 0}, kRight, -kForward},
        {{90, 0, 0}, kForward, -kUp},  // pitching down
        {{-90, 0, 0}, kForward, kUp},
        {{0, 0, 90}, kRight, kUp},  // rolling
        {{0, 0, 90}, kUp, -kRight},
        {{90, 90, 0}, kRight, -kForward},  // x before y: right stays right, then turns
        {{90, 90, 0}, kForward, -kUp},
        {{0, 90, 90}, kRight, kUp},       // z before y
        {{90, 0, 90}, kRight, kForward},  // z before x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear_Math(Euler(c.euler) * c.axis, c.expected);
    }
    Quaternion q = Euler(0, 90, 0);
    ExpectNear_Math(Forward(q), kRight);
    ExpectNear_Math(Right(q), -kForward);
    ExpectNear_Math(Up(q), kUp);
    // The axis has length 2, so it must be normalised before use. A zero axis, in the next check,
    // gives the identity, whose w component comes first in the constructor.
    EXPECT_TRUE(QuatEquals(AngleAxis(90, Vector3(0, 2, 0)), q));
    EXPECT_TRUE(QuatEquals(AngleAxis(45, Vector3(0)), Quaternion(1, 0, 0, 0)));
}

TEST(MathTest, EulerAnglesReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    const std::vector<Case> cases = {
        {{30, 45, 60}, {30, 45, 60}},    {{-30, 0, 0}, {330, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},
        {{10, 370, -10}, {10, 10, 350}}, {{0, 0, 0}, {0, 0, 0}},     {{0, 180, 0}, {0, 180, 0}},
        {{89, 10, 20}, {89, 10, 20}},    {{271, 5, 0}, {271, 5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear_Math(EulerAngles(Euler(c.in)), c.out, 2e-3f);
    }
    // Any rotation, gimbal lock included, reads back in [0, 360) to the same rotation.
    for (Vector3 e : {Vector3(90, 30, 0), Vector3(-90, 30, 40), Vector3(120, 10, 0), Vector3(200, 300, 400),
                      Vector3(0, -1e-4f, 0)}) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Vector3 back = EulerAngles(Euler(e));
        // The upper bound is open, so a tiny negative angle such as -1e-4 must not be rounded to a
        // full 360.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // The rotations are compared, not the angles, because at the poles several sets of angles
        // mean the same rotation.
        EXPECT_LT(Angle(Euler(back), Euler(e)), 0.05f);
    }
}

TEST(MathTest, LookAndFromToRotations) {
    EXPECT_TRUE(QuatEquals(LookRotation(kRight), Euler(0, 90, 0)));
    EXPECT_TRUE(QuatEquals(LookRotation(-kUp), Euler(90, 0, 0)));
    EXPECT_TRUE(QuatEquals(LookRotation(Vector3(0, 0, 5)), Quaternion(1, 0, 0, 0)));
    // With no direction to look in, the result is the identity.
    EXPECT_TRUE(QuatEquals(LookRotation(Vector3(0)), Quaternion(1, 0, 0, 0)));
    ExpectNear_Math(Forward(LookRotation(kUp)), kUp);  // forward along up still looks there
    // The second argument is the up direction. Looking forward with up along +X is a pure roll.
    Quaternion rolled = LookRotation(kForward, kRight);
    ExpectNear_Math(Up(rolled), kRight);
    ExpectNear_Math(Forward(LookRotation(Vector3(1, 1, 1))), Normalize(Vector3(1, 1, 1)));

    ExpectNear_Math(FromToRotation(kRight, kUp) * kRight, kUp);
    // For opposite vectors the cross product is zero and gives no axis, so any perpendicular one
    // will do. The check looks only at where the vector lands.
    ExpectNear_Math(FromToRotation(kForward, -kForward) * kForward, -kForward);
    ExpectNear_Math(FromToRotation(kRight, -kRight) * kRight, -kRight);
    ExpectNear_Math(FromToRotation(Vector3(2, 0, 0), Vector3(0, 0, 3)) * kRight, kForward);
    EXPECT_TRUE(QuatEquals(FromToRotation(kUp, kUp), Quaternion(1, 0, 0, 0)));
}

TEST(MathTest, InterpolationAndAngles) {
    const Quaternion id(1, 0, 0, 0), quarter = Euler(0, 90, 0);
    EXPECT_TRUE(QuatEquals(Slerp(id, quarter, 0.5f), Euler(0, 45, 0)));
    EXPECT_TRUE(QuatEquals(Slerp(id, quarter, 2), quarter));              // t clamped
    // A quaternion and its negative are the same rotation. Without a sign flip the blend would go
    // the long way round.
    EXPECT_TRUE(QuatEquals(Slerp(id, -quarter, 0.5f), Euler(0, 45, 0)));  // shortest way
    EXPECT_TRUE(QuatEquals(Lerp(id, quarter, 0.5f), Euler(0, 45, 0)));
    // A straight blend of two unit quaternions is shorter than 1, so the result has to be
    // normalised again.
    EXPECT_NEAR(glm::length(Lerp(id, quarter, 0.3f)), 1.0f, 1e-6f);
    EXPECT_TRUE(QuatEquals(Lerp(id, -quarter, 1), quarter));

    EXPECT_NEAR(Angle(id, quarter), 90, 1e-3f);
    EXPECT_EQ(Angle(quarter, -quarter), 0.0f);
    EXPECT_TRUE(QuatEquals(quarter, -quarter));
    EXPECT_FALSE(QuatEquals(quarter, Euler(0, 91, 0)));
    // The dot product of unit quaternions is the cosine of half the angle between them, here 90 /
    // 2 = 45 degrees.
    EXPECT_NEAR(Dot(id, quarter), std::cos(45 * Mathf::Deg2Rad), 1e-6f);

    EXPECT_NEAR(Angle(RotateTowards(id, quarter, 30), id), 30, 1e-2f);
    // The 30 degrees turned and the 60 left add up to 90, so the step lies on the shortest path.
    EXPECT_NEAR(Angle(RotateTowards(id, quarter, 30), quarter), 60, 1e-2f);
    EXPECT_TRUE(QuatEquals(RotateTowards(id, quarter, 1000), quarter));
    EXPECT_TRUE(QuatEquals(RotateTowards(quarter, quarter, 5), quarter));
}

TEST(RandomTest, IntegerRangesExcludeTheTop) {
    Random::InitState(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 3), 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Random::Range(0, 1), 0);
        int v = Random::Range(-2, 2);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 2);
        seen.insert(v);
        // The span of this range, 2^32 - 1, does not fit in an int, so the width has to be
        // computed in a wider or unsigned type.
        int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1}));
}

TEST(RandomTest, FloatRangesStayInsideBothEnds) {
    Random::InitState(2);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(2.0f, 1.0f);  // reversed ends still bound the draw
        EXPECT_GE(v, 1.0f);
        // Unlike the integer form, the float form may return its upper end.
        EXPECT_LE(v, 2.0f);
        float u = Random::value();
        EXPECT_GE(u, 0.0f);
        EXPECT_LE(u, 1.0f);
        EXPECT_LE(glm::length(Random::insideUnitCircle()), 1.0f);
        EXPECT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, SeededSequencesRepeatAndGuidsDoNotShiftThem) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::InitState(42);
    std::string firstGuid = Random::NewGuid();
    // The first sequence is drawn after a GUID and the second is not. They can only match if GUIDs
    // leave the number sequence alone.
    auto first = draws();
    Random::InitState(42);
    auto second = draws();
    EXPECT_EQ(first, second);
    // Seeding also restarts the GUIDs, so the first one after the same seed is the same again.
    EXPECT_EQ(Random::NewGuid(), firstGuid);

    std::string guid = Random::NewGuid();
    // The assert guards the fixed positions read below, which need all 36 characters.
    ASSERT_EQ(guid.size(), 36u);
    for (size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-');
        else
            EXPECT_TRUE(std::isdigit(guid[i]) || (guid[i] >= 'a' && guid[i] <= 'f')) << guid;
    }
    // Position 14 opens the third group and holds the version digit, which is 4 for random UUIDs.
    EXPECT_EQ(guid[14], '4');
    EXPECT_NE(guid, firstGuid);
}

TEST(RandomTest, DefaultSeedComesFromTheSetting) {
    // The setting must be in place before the first draw, because no InitState call comes before
    // it and that draw has to pick the seed up.
    ProgramSettings::Set("seed", 7);
    std::vector<int> fromSetting;
    for (int i = 0; i < 10; ++i) fromSetting.push_back(Random::Range(0, 1 << 30));
    Random::InitState(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1 << 30), fromSetting[i]);
}

TEST(RandomTest, PlainGenerator) {
    PlainRandom a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int va = a.Next(3, 6);
        EXPECT_EQ(va, b.Next(3, 6));
        // Single draws from three values often agree, so the difference is gathered over all
        // rounds.
        differs |= va != c.Next(3, 6);
        EXPECT_GE(va, 3);
        EXPECT_LT(va, 6);
        double d = a.NextDouble();
        EXPECT_EQ(d, b.NextDouble());
        // The third generator draws along, which keeps it in step with the others, so only its
        // seed sets it apart.
        c.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Next(4, 4), 4);
    EXPECT_EQ(a.Next(4, 1), 4);
}
