// The task page over the booted sample: the tab its opener asks for, the daily container's height
// and the cells in claimable-first order, and the rebuild on the refresh event.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "engine/device/Host.h"
#include "engine/ui/Button.h"
#include "progression/missions/MissionFixture.h"
#include "progression/missions/MissionPage.h"
#include "services/LastloginServer.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using namespace missiontest;

class MissionPageTest : public MissionTest {
protected:
    static MissionPage* Open(const MaybeOptions& options) {
        Pages().GoPage("MissionPage", options);
        return dynamic_cast<MissionPage*>(Pages().CurActivePage());
    }
    static std::vector<std::string> DailyCells(const MissionPage* page) {
        std::vector<std::string> names;
        for (const auto* child : page->dailyRect->gameObject()->transform().children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(MissionPageTest, TheOpenersOptionChoosesTheTab) {
    DailyRows({{1, 0, 0, 1}});
    struct Case {
        const char* what;
        MaybeOptions options;
        bool daily;
    };
    const Case cases[] = {{"no option", std::nullopt, true}, {"daily", Options{std::any(0)}, true},
                          {"main", Options{std::any(1)}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionPage* page = Open(c.options);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown(page->dailyRect), c.daily);
        EXPECT_EQ(Shown(page->mainRect), !c.daily);
        EXPECT_EQ(page->scrollRect->content(), c.daily ? page->dailyRect.get() : page->mainRect.get());
        EXPECT_EQ(DailyCells(page).size(), 1u);  // the daily cells are built on either tab
        Pages().Back();
    }
}

TEST_F(MissionPageTest, TheDailyListIsClaimableFirstAndSizesItsContainer) {
    DailyRows({});
    MissionPage* page = Open(std::nullopt);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Shown(page->Tomorrow));
    EXPECT_FLOAT_EQ(page->dailyRect->sizeDelta().y, 10);
    EXPECT_TRUE(DailyCells(page).empty());

    // Three rows, one claimable, one claimed (not listed): rebuilt by the refresh event.
    DailyRows({{1, 0, 0, 1}, {3, 5, 0, 2}, {6, 2, 0, 1}, {7, 10, 0, 3}});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_MissionPage_RrefreshUI, std::nullopt);
    EXPECT_FALSE(Shown(page->Tomorrow));
    EXPECT_FLOAT_EQ(page->dailyRect->sizeDelta().y, 625);
    EXPECT_EQ(DailyCells(page), (std::vector<std::string>{"3", "1", "6"}));
    EXPECT_TRUE(WasTraced("MissionPage: daily tab, 3 daily cells [3, 1, 6]"));
}

TEST_F(MissionPageTest, TheFirstOpeningOfANewDayRebuildsTheRowsBeforeTheListIsRead) {
    DailyRows({{3, 5, 0, 2}});
    ASSERT_TRUE(DataStore::Instance().Query("UPDATE player SET last_login = 0 WHERE id = " +
                                            std::to_string(ServiceUtil::PlayerId)));
    // The latest login date is kept apart from the day of the year: yesterday's file has none.
    ASSERT_TRUE(DataStore::Instance().Query("DELETE FROM player_module_status WHERE type = " +
                                            std::to_string(LastloginServer::LatestLoginDateType)));
    MissionPage* page = Open(std::nullopt);
    ASSERT_NE(page, nullptr);
    // Every configured task afresh and open: the claimable row of yesterday is gone.
    const auto cells = DailyCells(page);
    EXPECT_EQ(cells.size(), 10u);
    EXPECT_FALSE(page->dailyRect->gameObject()->transform().Find("3/OkBtn")->gameObject()->activeSelf());
}

TEST_F(MissionPageTest, AVideoCompletesANearlyDoneTaskAndTheListComesBackClaimable) {
    engine::ProgramSettings::Set("ad_video_seconds", 1);
    DailyRows({{3, 4, 0, 1}});  // 4 of 5 chest kills
    MissionPage* page = Open(std::nullopt);
    ASSERT_NE(page, nullptr);
    auto* cell = page->dailyRect->gameObject()->transform().Find("3")->gameObject()->GetComponent<TaskCell>();
    ASSERT_TRUE(cell && Shown(cell->AdverBtn));
    const int shows = engine::Host::CallCount("showADRewardVideo");
    ASSERT_TRUE(cell->AdverBtn->Press());
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("CompleteDailyTaskForHandle"); }, 400));
    engine::Engine::RunFrames(2);
    auto* done = page->dailyRect->gameObject()->transform().Find("3")->gameObject()->GetComponent<TaskCell>();
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->IsCompleted());

    // Without a video to play the cell only says so.
    engine::ProgramSettings::Set("ad_video_ready", 0);
    done->OnClickAdvertisementCompleteTask();
    EXPECT_EQ(engine::Host::CallCount("showADRewardVideo"), shows + 1);
    EXPECT_TRUE(WasTraced("SimplePopView"));
}

}  // namespace
