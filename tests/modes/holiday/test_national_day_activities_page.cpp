// The holiday event page on the booted sample game: the day's play counts on the start button,
// the play saved before the battle scene loads, the holiday rifle's download, the sign-in pop-up that opens by itself, and the one-time gift bag
// giving way to the regular one.
#include <gtest/gtest.h>

#include <string>

#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "modes/RecordingPopPage.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityManager.h"
#include "modes/holiday/NationalDayActivitiesPage.h"
#include "progression/UserRoleManager.h"
#include "core/Constant.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

constexpr const char* kPage = "NationalDayActivitiesPage";
constexpr const char* kSignPopUp = "NationalDaySign7PopPage";

class HolidayPageTest : public navtest::NavigationTest {
protected:
    // The page on the booted game with record 100005 at today's counts; skipped without the sample
    // databases.
    void Open(int zombi, int darkAge) {
        // The skip returns from Open alone. The test body goes on, which is why each test asks
        // Ready() right after it.
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        // A recording page takes the sign-in pop-up's place, so that opening it adds an entry to a
        // list the tests can count.
        engine::Templates::Register(Constant::UIPopPagesPath + kSignPopUp,
                                    {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
        BootToMainPage();
        // A fatal failure inside the boot helper does not stop this function by itself, and the
        // lines below need a booted game.
        if (HasFatalFailure()) return;
        PMS_NationalDayLevel day;
        day.Zombi(zombi);
        day.DarkAge(darkAge);
        day.PushTime(static_cast<int>(TimeUtil::GetLocalTS()));
        UserRoleManager::Instance().UpdateSaveData(day, nullptr);
        engine::Settings::SetInt("chapter2", 1);  // the dark-age chapter is in place
        // Cleared after the boot, so that only pop-ups opened from here on are counted.
        modestest::RecordingPopPage::Opened().clear();
        Show();
    }
    // Opens the page and waits 40 frames for the navigation to settle, then takes the page from
    // the reuse cache. It also serves to bring the page back after a Back(), when its cells are
    // built anew.
    void Show() {
        Pages().GoPage(kPage, std::nullopt);
        engine::Engine::RunFrames(40);
        page = dynamic_cast<NationalDayActivitiesPage*>(Pages()._reusePages.at(kPage)->page.get());
        ASSERT_NE(page, nullptr);
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure() && page; }
    static int SignPopUps() {
        int n = 0;
        for (const auto& [name, options] : modestest::RecordingPopPage::Opened()) n += name == kSignPopUp;
        return n;
    }
    // Returns a position in the whole trace, not one relative to from, so a result plus one can
    // start the next search and two results can be compared for order. It gives -1 when nothing
    // matches.
    static long TraceIndex(const std::string& fragment, size_t from) {
        const auto& lines = engine::Trace::Captured();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
    // Cells are dropped when the page hides, so the tests look a bag up by name each time instead
    // of keeping the pointer. Null means no such cell.
    engine::SceneObject* GiftBag(const std::string& name) const {
        for (auto* cell : page->Cell)
            if (cell->name() == name) return cell;
        return nullptr;
    }
    NationalDayActivitiesPage* page = nullptr;
};

TEST_F(HolidayPageTest, AStartTakesNoEnergyAndSavesThePlayBeforeTheScene) {
    Open(0, 2);
    if (!Ready()) return;
    const int energy = UserRoleManager::Instance().userRoleInfo->srvData.ep;
    // Searches start at this mark, so that traces left by the boot cannot match.
    const size_t mark = engine::Trace::Captured().size();
    page->AttackBtnClicked();
    page->AttackBtnClicked();  // a second press while the start runs does nothing
    const long start = TraceIndex("MultipleStageStartService.stageStart {id=700101, mode=2,", mark);
    EXPECT_NE(start, -1);
    // Searching on from the first start proves that the second press sent nothing.
    EXPECT_EQ(TraceIndex("stageStart", start + 1), -1);
    EXPECT_EQ(UserRoleManager::Instance().userRoleInfo->srvData.ep, energy);
    EXPECT_EQ(TraceIndex("GoScene Level_1_1", mark), -1);  // the fade comes first
    // Allows 90 frames, 1.5 seconds, for the fade to end and the scene to load.
    ASSERT_TRUE(engine::Engine::RunUntil([mark] { return TraceIndex("GoScene Level_1_1", mark) != -1; }, 90));

    const auto saved = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_NationalDayLevel>(100005);
    ASSERT_TRUE(saved.has_value());
    // Only the zombie count rises, from 0 to 1. The dark-age count keeps the 2 it was opened with.
    EXPECT_EQ(saved->Zombi(), 1);
    EXPECT_EQ(saved->DarkAge(), 2);
    const long write = TraceIndex("UpdateModule_State {pid=39, type=100005", mark);
    // Checked before the order, because a missing write gives -1 and would pass the less-than test
    // below.
    EXPECT_NE(write, -1);
    EXPECT_LT(write, TraceIndex("GoScene Level_1_1", mark));
}

TEST_F(HolidayPageTest, PlaysUsedUpLockTheModesStartButton) {
    Open(3, 1);
    if (!Ready()) return;
    ASSERT_TRUE(page->ActBattle);
    ASSERT_NE(page->ZombiStageLevel, nullptr);
    EXPECT_EQ(page->ZombiStageLevel->id, 700101);
    ASSERT_NE(page->DarkAgeStageLevel, nullptr);
    // Chapter 2's dark-age stage is still locked: the pick falls back to the newest chapter's rows.
    EXPECT_TRUE(page->DarkAgeStageLevel->id == 700101 || page->DarkAgeStageLevel->id == 700102)
        << page->DarkAgeStageLevel->id;
    // The page opens in zombie mode, whose three plays are used up, so the start button is locked
    // although the other mode still has plays.
    EXPECT_EQ(page->CurStageLevel, page->ZombiStageLevel);
    EXPECT_TRUE(page->ZombiIsOn->activeSelf());
    EXPECT_FALSE(page->DarkAgeIsOn->activeSelf());
    EXPECT_FALSE(page->StartBtn->interactable());
    EXPECT_EQ(page->CurDarkAgeLevelNumText->text(), Wexlo::Localization::GetText("festival14") + "1/3");
    EXPECT_EQ(page->LevelTitle->text(), Wexlo::Localization::GetText("mp47"));

    // Dark age has used 1 play of 3, so the switch must unlock the same button and replace the
    // stage, title, award and battle type together.
    page->DarkAgeModeEnter();
    EXPECT_TRUE(page->StartBtn->interactable());
    EXPECT_EQ(page->CurStageLevel, page->DarkAgeStageLevel);
    EXPECT_EQ(page->LevelTitle->text(), Wexlo::Localization::GetText("mp48"));
    EXPECT_EQ(page->LevelAward->text(), std::to_string(page->DarkAgeStageLevel->gold_base));
    EXPECT_EQ(page->ActBattle->CurrentBattleType(), Activity::ActivityBattle::E_BattleType::Dark);
}

TEST_F(HolidayPageTest, AMissingRifleDownloadsAfterTheChapter) {
    Open(0, 0);
    if (!Ready()) return;
    EXPECT_FALSE(page->Download->activeSelf());  // chapter 1 and the built-in rifle are in place
    page->CurrentModeWeaponId = 1009;            // a rifle whose model must be fetched
    // The chapter is in place, so the check goes on to the rifle and starts a downloader for it.
    page->CheckDownload();
    EXPECT_TRUE(page->Download->activeSelf());
    EXPECT_EQ(page->DownloadTips->text(), Wexlo::Localization::GetText("download006"));
    EXPECT_NE(page->downloader, nullptr);
}

TEST_F(HolidayPageTest, TheSignInPopUpOpensOnALaterDayWithDaysLeft) {
    Open(0, 0);
    if (!Ready()) return;
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(false);
    // The pop-up needs both an earlier sign-in date and fewer than 7 signed days. Going back
    // today.Day() days lands on the last day of the previous month: on the 5th, five days back.
    // Its day number is usually the larger one, so comparing day numbers alone would get this case
    // wrong.
    const struct {
        const char* name;
        int daysBack;
        int signedDays;
        int popUps;
    } cases[] = {
        {"signed today", 0, 3, 0},
        {"signed yesterday, 3 days", 1, 3, 1},
        {"signed yesterday, all 7 days", 1, 7, 0},
        {"signed on the last day of last month", today.Day(), 3, 1},
    };
    auto& activities = Activity::ActivityManager::Instance();
    ASSERT_TRUE(activities.GetActivityIsActive(Activity::E_Activity::ActivitySign));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modestest::RecordingPopPage::Opened().clear();
        // Subtracting ticks crosses month and year ends without any calendar arithmetic here.
        const engine::DateTime signedOn =
            engine::DateTime{today.ticks - c.daysBack * engine::TimeSpan::TicksPerDay};
        activities.RefreshActivityPMS(Activity::E_Activity::ActivitySign, signedOn, c.signedDays);
        page->CheckIsPopSignPage();
        EXPECT_EQ(SignPopUps(), c.popUps);
        // Closes the pop-up so that the next case starts without one.
        Pages().CloseSignPage();
    }
}

TEST_F(HolidayPageTest, TheOneTimeDiamondBagGivesWayOnceBought) {
    // Set before Open, because the bag cells are built while the page is being shown.
    engine::Settings::SetInt("OneJewelGiftBag", 0);
    Open(0, 0);
    if (!Ready()) return;
    ASSERT_NE(GiftBag("OneJewelGiftBag"), nullptr);
    ASSERT_NE(GiftBag("JewelGiftBag"), nullptr);
    EXPECT_TRUE(GiftBag("OneJewelGiftBag")->activeSelf());

    // Changing the setting does not touch cells that already exist. The page has to be left and
    // shown again to build them from the new value.
    engine::Settings::SetInt("OneJewelGiftBag", 1);
    Pages().Back();
    engine::Engine::RunFrames(40);
    EXPECT_TRUE(page->Cell.empty());  // hiding the page drops its cells
    Show();
    if (!Ready()) return;
    // The bought bag keeps its cell and is only switched off, so it must still be found.
    ASSERT_NE(GiftBag("OneJewelGiftBag"), nullptr);
    EXPECT_FALSE(GiftBag("OneJewelGiftBag")->activeSelf());
    EXPECT_TRUE(GiftBag("JewelGiftBag")->activeSelf());
    EXPECT_NE(GiftBag("JewelGiftBag"), page->Cell.front());
}

}  // namespace
