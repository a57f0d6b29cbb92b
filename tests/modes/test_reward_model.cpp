// The raid panel's start: the day's raid count and the energy charged once per press.
#include <gtest/gtest.h>

#include "data/DAO.h"
#include "modes/RewardModel.h"
#include "services/module_state.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

void SetRaidsToday(int count) {
    const auto pid = std::to_string(UserRoleManager::Instance().userRoleInfo->srvData.id);
    module_state::UpdateModule_State({{"pid", pid}, {"type", "2"}, {"Int_1", std::to_string(count)}, {"Int_2", "0"},
                                      {"Int_3", "0"}, {"Int_4", "0"}, {"Int_5", "0"}, {"Int_6", "0"}},
                                     [](const nlohmann::json&) {});
}

// Each raid counts up to four; two presses before the scene changes send one start and charge once.
TEST_F(SidePanelTest, ARaidCountsTheDayUpToFourAndAPressChargesOnce) {
    Open();
    if (!Ready()) return;
    auto* raid = Panel<RewardModel>(page->Rm);
    ASSERT_NE(raid, nullptr);
    raid->Init(std::nullopt);
    const struct {
        int before, after;
    } cases[] = {{0, 1}, {3, 4}, {4, 4}};
    int starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SetRaidsToday(c.before);
        raid->_entering = false;  // a fresh visit to the map
        SetEnergy(5);
        raid->AttackBtnClicked();
        raid->AttackBtnClicked();
        EXPECT_EQ(Starts("RewardStartService"), ++starts);
        EXPECT_EQ(Role().srvData.ep, 4);
        const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(2);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->int1, c.after);
        // The battle's difficulty row of that count.
        EXPECT_NE(Wexlo::DAO<Wexlo::RewardLevel>::GetById(record->int1), nullptr);
    }
}

TEST_F(SidePanelTest, ARaidWithoutEnergyOpensTheEnergyPopUpAndSendsNothing) {
    Open();
    if (!Ready()) return;
    auto* raid = Panel<RewardModel>(page->Rm);
    ASSERT_NE(raid, nullptr);
    raid->Init(std::nullopt);
    SetEnergy(0);
    raid->AttackBtnClicked();
    EXPECT_EQ(PopUps(), std::vector<std::string>{"PopTiliPage"});
    EXPECT_EQ(Starts("RewardStartService"), 0);
}

}  // namespace
