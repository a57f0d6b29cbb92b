// The blacklist panel: its checks in order and the browsing arrows' bounds.
#include <gtest/gtest.h>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "data/records/WeaponRecords.h"
#include "modes/BlacklistModel.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

// The cases run in the order of the panel's checks. The rifle case has no energy either, yet only
// the notice may appear, which proves that the weapon is checked first. One energy is just short
// and two is just enough. The case that opens the next page comes last, because that page then
// stays the current one.
TEST_F(SidePanelTest, TheBlacklistAttackChecksTheScopedRifleThenTwoEnergy) {
    Open();
    if (!Ready()) return;
    auto* panel = Panel<BlacklistModel>(page->blacklistmodel);
    ASSERT_NE(panel, nullptr);
    panel->Init(std::nullopt);
    panel->ShowUI();
    ASSERT_NE(panel->CurrentBlackLeve, nullptr);
    auto primary = StorageManager::Instance().GetWeaponData(Role().srvData.primary);
    ASSERT_NE(primary, nullptr);
    ASSERT_EQ(primary->type, static_cast<int>(WeaponType::Snipe));
    EXPECT_TRUE(panel->SNyes->activeSelf());

    const struct {
        const char* name;
        WeaponType kind;
        int ep;
        bool notice;        // "mp34"
        const char* popUp;  // "" for none
        bool opens;         // "EnterBlackList"
    } cases[] = {
        {"an assault rifle", WeaponType::Rifle, 0, true, "", false},
        {"1 energy", WeaponType::Snipe, 1, false, "PopTiliPage", false},
        {"2 energy", WeaponType::Snipe, 2, false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sidepanels::RecordingPop::Opened().clear();
        const size_t mark = Mark();
        // This changes the stored weapon itself, not a copy, so the type is put back right after
        // the attack and before the checks.
        primary->type = static_cast<int>(c.kind);
        SetEnergy(c.ep);
        panel->EnterBlacklist();
        primary->type = static_cast<int>(WeaponType::Snipe);
        EXPECT_EQ(TracedSince(mark, "notice mp34"), c.notice);
        EXPECT_EQ(PopUps(), c.popUp[0] ? std::vector<std::string>{c.popUp} : std::vector<std::string>{});
        EXPECT_EQ(Pages().GetCurPageName() == "EnterBlackList", c.opens);
    }
}

// The first target hides the left arrow and stays put; the right arrow reaches the newest target only.
TEST_F(SidePanelTest, TheArrowsBrowseFromTheFirstTargetToTheNewestOnly) {
    Open();
    if (!Ready()) return;
    auto* panel = Panel<BlacklistModel>(page->blacklistmodel);
    ASSERT_NE(panel, nullptr);
    auto& stages = StageManager::Instance();
    // The list of wins is optional and has to exist before a win can be added.
    if (!stages.BlackList) stages.BlackList.emplace();
    T_PlayerGveStage won;
    won.Stage_id(200101);
    won.Count(1);
    stages.BlackList->push_back(won);
    // Shown after the win is added, so the panel picks 200102, the target that follows the beaten
    // 200101.
    panel->ShowUI();
    ASSERT_NE(panel->CurrentBlackLeve, nullptr);
    EXPECT_EQ(panel->CurrentBlackLeve->id, 200102);
    EXPECT_EQ(panel->MaxLevelNum, 5);  // the chapter's five blacklist targets
    EXPECT_EQ(panel->MaxLevel->text(), "5");
    // The newest target is on show, so there is nothing further to the right.
    EXPECT_FALSE(panel->RightArrowBtn->gameObject()->activeSelf());
    panel->LeftArrow();
    EXPECT_EQ(panel->CurrentBlackLeve->id, 200101);
    EXPECT_FALSE(panel->LeftArrowBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel->RightArrowBtn->gameObject()->activeSelf());
    // A beaten target shows the repeat-pass share of its gold.
    EXPECT_EQ(panel->Award->text(), std::to_string(stages.BlackStageShowReward(200101)));
    // Makes sure the repeat share differs from the full gold, since the check above would
    // otherwise prove nothing.
    EXPECT_NE(stages.BlackStageShowReward(200101), panel->CurrentBlackLeve->gold_base);
    // A second press at the first target must change nothing. Level numbers count from 1.
    panel->LeftArrow();
    EXPECT_EQ(panel->CurrentLevelNum, 1);
    EXPECT_EQ(panel->CurrentBlackLeve->id, 200101);
}

}  // namespace
