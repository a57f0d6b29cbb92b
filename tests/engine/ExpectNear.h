#pragma once
// Vector comparison within a tolerance, for the engine's transform and maths tests.
#include <gtest/gtest.h>

#include "engine/core/Types.h"

namespace engine_test {

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine_test
