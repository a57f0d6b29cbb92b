// The multi-kill and final-mode panels' start: the weapon kinds each accepts, the power that is
// just enough, and which of them leaves the downloads running.
#include <gtest/gtest.h>

#include <memory>

#include "armory/WeaponData.h"
#include "common/GlobalMiscData.h"
#include "data/records/WeaponRecords.h"
#include "modes/DoubleLevelInfo.h"
#include "modes/UltimateRewardInfo.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

// Clicks attack on the two panels with one weapon after another and checks what follows: a notice
// for a refused kind, a pop-up for too little power, or a start that costs energy. Init must run
// first, since it gives each panel the stage whose fire the weapon is measured against. Each case
// then resets the weapon, the entry flag, the energy and the recorded pop-ups, so the order of the
// cases does not matter.
TEST_F(SidePanelTest, EachPanelTakesItsWeaponKindsAndJustEnoughPower) {
    Open();
    if (!Ready()) return;
    auto* multi = Panel<DoubleLevelInfo>(page->DoubleKillInfo);
    auto* final = Panel<UltimateRewardInfo>(page->ultimateRewardInfo);
    ASSERT_TRUE(multi && final);
    multi->Init(std::nullopt);
    final->Init(std::nullopt);
    ASSERT_NE(multi->_multipleStage, nullptr);
    ASSERT_NE(final->_ultimateRewardStage, nullptr);
    EXPECT_EQ(multi->_multipleStage->id, 500101);
    EXPECT_EQ(final->_ultimateRewardStage->id, 600101);
    ASSERT_NE(multi->info, nullptr);
    const auto primary = multi->info;

    const struct {
        const char* name;
        TwinModeInfo* panel;
        WeaponType kind;
        float powerGap;      // the weapon's power minus the stage's fire
        const char* notice;  // "" when the kind is accepted
        bool pop;            // "PowerNotEnoughPopPage"
        const char* start;   // game mode of the start, "" for none
        bool pauses;
    } cases[] = {
        {"multi-kill, scoped rifle", multi, WeaponType::Snipe, 100, "mp35", false, "", false},
        {"final, scoped rifle", final, WeaponType::Snipe, -100, "Weapon050", false, "", false},
        {"multi-kill, rifle one short", multi, WeaponType::Rifle, -1, "", true, "", false},
        {"multi-kill, rifle just enough", multi, WeaponType::Rifle, 0, "", false, "10", true},
        {"multi-kill, shotgun", multi, WeaponType::Shotgun, 10, "", false, "10", true},
        {"final, pistol", final, WeaponType::Pistol, 0, "", false, "11", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sidepanels::RecordingPop::Opened().clear();
        // Trace lines are searched from this mark on, which keeps earlier cases' notices and
        // starts out of the checks.
        const size_t mark = Mark();
        // Kind and power are changed on a clone, so every case begins from the same primary
        // weapon.
        auto weapon = primary->Clone();
        weapon->type = static_cast<int>(c.kind);
        const float fire = c.panel == multi ? multi->_multipleStage->fire : final->_ultimateRewardStage->fire;
        weapon->power.SetAdvValue(0);
        // For a stage with fire 100, a gap of -1 gives power 99 and the pop-up, while a gap of 0
        // gives 100 and a start.
        weapon->power.SetBaseValue(static_cast<int>(fire + c.powerGap));
        c.panel->info = weapon;
        c.panel->_entering = false;
        SetEnergy(5);
        c.panel->AttackBtnClicked();
        // For an accepted kind the fragment is just "notice ", so the check fails on any notice at
        // all.
        EXPECT_EQ(TracedSince(mark, std::string("notice ") + c.notice), c.notice[0] != 0);
        // The final panel's scoped rifle is also 100 short of power, yet no pop-up is expected:
        // the kind is refused before power matters.
        EXPECT_EQ(PopUps().size(), c.pop ? 1u : 0u);
        EXPECT_EQ(Starts("MultipleStageStartService", mark), c.start[0] ? 1 : 0);
        if (c.start[0]) {
            // The mode is compared only after a start, because a refused click may leave the mode
            // of an earlier case in place.
            EXPECT_EQ(std::to_string(static_cast<int>(GlobalMiscData::Instance()._gameMode)), c.start);
            // One start costs one energy, from 5 to 4.
            EXPECT_EQ(Role().srvData.ep, 4);
        }
        // Only the multi-kill panel's starts pause the downloads; the final panel's start and
        // every refusal leave them running.
        EXPECT_EQ(TracedSince(mark, "downloads paused"), c.pauses);
    }
}

}  // namespace
