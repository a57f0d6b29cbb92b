// The raid and blacklist attacks on the map of the booted sample game with 100103 won, from the
// mode's panel to the scene change.
#include <gtest/gtest.h>

#include "common/GlobalMiscData.h"
#include "engine/core/Engine.h"
#include "modes/BlacklistModel.h"
#include "modes/EnterBackList.h"
#include "modes/RewardModel.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

// Follows a raid from the map click through its panel and start button to the scene change. The
// panel is registered, initialised and shown before RewardInfo is read. The start request and the
// energy charge are checked at once, the scene only after frames have run.
TEST_F(SidePanelTest, TheRaidAttackStartsARaidThenFadesIntoTheStage) {
    Open();
    if (!Ready()) return;
    page->ClickRewardModel();
    auto* raid = Panel<RewardModel>(page->Rm);
    ASSERT_NE(raid, nullptr);
    raid->Register();
    raid->Init(std::nullopt);
    raid->ShowUI();
    ASSERT_NE(raid->RewardInfo, nullptr);
    EXPECT_EQ(raid->RewardInfo->id, 300101);
    SetEnergy(5);
    ASSERT_TRUE(raid->StartButton->Press());
    EXPECT_EQ(Starts("RewardStartService"), 1);
    EXPECT_TRUE(WasTraced("RewardStartService.stageStart {id=300101, mode=0"));
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::RewardMode);
    EXPECT_EQ(Role().srvData.ep, 4);
    EXPECT_FALSE(WasTraced("GoScene Level_1_1"));  // the fade comes first
    // Allows at most 90 frames for the fade, and the mask must be fully opaque once the scene
    // change is traced.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("GoScene Level_1_1"); }, 90));
    EXPECT_FLOAT_EQ(Pages().blackMask()->alpha(), 1.0f);
}

TEST_F(SidePanelTest, TheBlacklistAttackOpensTheTargetPageWhoseEnterButtonStartsAtOnce) {
    Open();
    if (!Ready()) return;
    page->ClickBlackListModel();
    auto* panel = Panel<BlacklistModel>(page->blacklistmodel);
    ASSERT_NE(panel, nullptr);
    panel->Init(std::nullopt);
    panel->ShowUI();
    ASSERT_NE(panel->CurrentBlackLeve, nullptr);
    EXPECT_EQ(panel->CurrentBlackLeve->id, 200101);
    SetEnergy(5);

    // Steps of 0.01 s are fine enough to tell 5.3 s from 5.45 s, the two moments around the
    // expected 5.4 s.
    engine::Time::setFrameStep(0.01f);
    ASSERT_TRUE(panel->StartButton->Press());
    const double opened = engine::Time::timeAsDouble();
    ASSERT_EQ(Pages().GetCurPageName(), "EnterBlackList");
    auto* target = dynamic_cast<EnterBackList*>(Pages()._reusePages.at("EnterBlackList")->page.get());
    ASSERT_NE(target, nullptr);
    // Compares pointers: the page must hold the very row the panel selected.
    EXPECT_EQ(target->_Level, panel->CurrentBlackLeve);
    // The 4.4 s of portrait time used below depends on this count.
    ASSERT_EQ(target->_blackitem.size(), 4u);

    // Four portraits: 4 x 1.1 s, then the button's one-second fade.
    RunSeconds(5.3 - (engine::Time::timeAsDouble() - opened));
    EXPECT_FALSE(target->EnterBtn->interactable());
    // RunSeconds takes a duration, so the time already elapsed since opening is subtracted to land
    // on the absolute moment.
    RunSeconds(5.45 - (engine::Time::timeAsDouble() - opened));
    EXPECT_TRUE(target->EnterBtn->interactable());
    // The chosen (first) portrait ends in the centre, half as large again.
    EXPECT_FLOAT_EQ(target->_blackitem[0]->gameObject()->transform().localScale().x,
                    target->_transform->transform().localScale().x * 1.5f);

    ASSERT_TRUE(target->EnterBtn->Press());
    EXPECT_EQ(Starts("SpecialActionStartService"), 1);
    EXPECT_TRUE(WasTraced("SpecialActionStartService.stageStart {id=200101, mode=2"));
    EXPECT_EQ(GlobalMiscData::Instance()._gameMode, GlobalMiscData::GameMode::BlackList);
    // This attack costs two points, 5 to 3, where the raid costs one.
    EXPECT_EQ(Role().srvData.ep, 3);
    // No frame has run since the press, so the scene change must come from the press itself.
    EXPECT_TRUE(WasTraced("GoScene Level_1_1"));  // no fade
    EXPECT_FALSE(target->EnterBtn->gameObject()->activeSelf());
}

}  // namespace
