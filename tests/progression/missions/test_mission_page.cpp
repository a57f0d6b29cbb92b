// The task page over the booted sample: the tab its opener asks for, the daily container's height
// and the cells in claimable-first order, and the rebuild on the refresh event.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "progression/missions/MissionFixture.h"
#include "progression/missions/MissionPage.h"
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

}  // namespace
