// The scoped rifle's breathing sway, driven frame by frame on real time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// Builds bare rifles with chosen phase lengths and speed, and moves them one frame at a time so a
// test can look at the sway between frames.
class SwayTest : public weapontest::WeaponTest {
protected:
    // A rifle without a stage: no skew, so every phase's drift is exact.
    Weapon_Snipe* Rifle(std::vector<float> times, float speed) {
        auto* rifle = engine::SceneObject::Create("Rifle")->AddComponent<Weapon_Snipe>();
        rifle->k1 = 1;
        rifle->k2 = 0.5f;
        rifle->CameraMoveExponential = 2;
        Wexlo::PulseEffect row;
        // The four entries become T1 to T4 in order. They are read without a bounds check, so
        // callers must pass at least four.
        row.T1 = times[0], row.T2 = times[1], row.T3 = times[2], row.T4 = times[3];
        row.waggle_speed = speed;
        rifle->BtResretWaggle(row);
        return rifle;
    }
    // The engine frame comes first so that time has moved on when the rifle's update, called
    // directly here, works out its sway.
    static void Step(Weapon_Snipe* rifle) {
        engine::Engine::Frame();
        rifle->OnUpdateWeaponWhenPlayerHold();
    }
};

TEST_F(SwayTest, ThePhasesRiseHoldFallAndHoldAgainEasingWithinEach) {
    Weapon_Snipe* rifle = Rifle({0.5f, 0.5f, 0.5f, 0.5f}, 1);
    std::vector<float> drifts;
    std::vector<float> heightAtPhaseEnd;
    int phase = rifle->BreathPhase;
    // Only phase changes are recorded. The cap of 80 frames ends the loop if the phase gets stuck,
    // and the size check below then reports it.
    for (int frame = 0; frame < 80 && drifts.size() < 5; ++frame) {
        // Read before the step, because the step that changes the phase may already move the view
        // under the new one.
        const float before = rifle->totalwaggleDelta.y;
        Step(rifle);
        if (rifle->BreathPhase != phase) {
            phase = rifle->BreathPhase;
            drifts.push_back(rifle->curWaggleDirection.y);
            heightAtPhaseEnd.push_back(before);
            EXPECT_LE(std::abs(rifle->curWaggleDirection.x), rifle->DeltaX + 1e-6f);
        }
    }
    ASSERT_EQ(drifts.size(), 5u);
    const std::vector<float> expected = {1, 0, -1, 0, 1};  // rise, top, fall, bottom, rise
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(drifts[i], expected[i]) << "phase " << i;
    // Entry i is the height just before change i. Change 0 starts the rise and change 1 the hold
    // at the top, so entry 1 is the height the rise reached; change 3 starts the hold at the
    // bottom, so entry 3 is what the fall left.
    EXPECT_GT(heightAtPhaseEnd[1], 0) << "the rising phase lifts the view";
    EXPECT_NEAR(heightAtPhaseEnd[3], 0, 1e-4f) << "the falling phase brings it back as far";
}

TEST_F(SwayTest, SpeedZeroCollapsesTheSwayAndLengthZeroAddsNoNaN) {
    engine::Time::setFrameStep(1.0f / 60);
    Weapon_Snipe* still = Rifle({0.5f, 0.5f, 0.5f, 0.5f}, 0);
    // Starts the view off centre, so there is a sway to collapse: one step must take y from 1 to
    // below 0.02, and three steps must leave almost nothing on either axis.
    still->totalwaggleDelta = {1, 1};
    Step(still);
    EXPECT_LT(still->totalwaggleDelta.y, 0.02f);
    Step(still);
    Step(still);
    EXPECT_LT(std::abs(still->totalwaggleDelta.x) + std::abs(still->totalwaggleDelta.y), 1e-5f);

    // With all lengths 0, any division by a phase length would show up as NaN or infinity in the
    // finite check below.
    Weapon_Snipe* instant = Rifle({0, 0, 0, 0}, 1);
    for (int frame = 0; frame < 8; ++frame) {
        const int phase = instant->BreathPhase;
        Step(instant);
        EXPECT_EQ(instant->BreathPhase, (phase + 1) % 4) << "a phase of length 0 ends every frame";
        ASSERT_TRUE(std::isfinite(instant->totalwaggleDelta.x) && std::isfinite(instant->totalwaggleDelta.y));
    }
    // Eight frames are two full rounds of the four phases, after which no height may be left over.
    EXPECT_FLOAT_EQ(instant->totalwaggleDelta.y, 0);
}

}  // namespace
