// The weapon hub's notices on the booted sample game: the sign-in after the first win of 100103
// (whole dates), the welfare advert's branch, the finished-upgrade badges, the piggy bank, the
// discount badges and the top bar's part notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "armory/PartUpgradeItem.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "lobby/WeaponDisplayPage.h"
#include "modes/activity/ActivityManager.h"
#include "platform/AdvertisingManager.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/Sign7PopPage.h"
#include "services/StageEndService.h"
#include "store/ATMManager.h"
#include "store/PushgitManager.h"
#include "lobby/MainPageFixture.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {

// Puts game state straight into the managers' singletons, lets the weapon hub refresh itself and
// then reads which badges, labels and pop-ups are showing. SetUp goes to the hub page once and
// keeps a pointer to it in hub. A refresh is brought about in three ways: Enter() calls Init again
// as a fresh visit would, an event is sent to the open page, or RefreshUI is called directly. The
// managers keep their values between the cases of a table, so each pass sets the fields it depends
// on before it refreshes.
class WeaponDisplayNoticesTest : public lobbytest::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Pages().GoPage("WeaponDisplayPage", std::nullopt);
        engine::Engine::RunFrames(3);
        // at() throws if the page was not kept under this name, and a cast that fails gives null;
        // the assert in SetUp then keeps the test body from running.
        hub = dynamic_cast<WeaponDisplayPage*>(Pages()._reusePages.at("WeaponDisplayPage")->page.get());
        ASSERT_NE(hub, nullptr);
    }
    static void Win(int stage) {
        StageResult result;
        result.srvData.id = stage;
        result.srvData.status = 1;
        StageManager::Instance().stageResultDict[stage] = result;
    }
    static int64_t Seconds(int y, int m, int d) {
        // Today carries the hour ten while the stored records are given none, so the same-day case
        // also shows that hours do not count. The optional from FromParts is dereferenced at once,
        // so the arguments have to form a real date.
        return static_cast<int64_t>(engine::DateTime::FromParts(y, m, d, 10)->ToUnixSeconds());
    }
    static Sign7PopPage* SignIn() {
        engine::SceneObject* obj = engine::SceneObject::Find("Sign7PopPage");
        return obj && obj->activeInHierarchy() ? obj->GetComponent<Sign7PopPage>() : nullptr;
    }
    // Both overloads ask for the object's own switch, not its parents', and take null as not
    // shown.
    static bool Shown(const engine::Behaviour* b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    void Enter() {
        hub->Init(std::nullopt);
        engine::Engine::RunFrames(1);
    }
    WeaponDisplayPage* hub = nullptr;
};

// Dates are compared whole. From 31 January to 1 February the day number falls from 31 to 1, yet
// the sign-in is due; from 5 March back to 10 February the day number rises from 5 to 10, yet it
// is not.
TEST_F(WeaponDisplayNoticesTest, TheFirstReturnAfter100103PopsTheSignInOnlyOnALaterWholeDate) {
    struct Case {
        const char* name;
        int stored[3];  // the record's date; year 0: no record change
        int today[3];
        bool due;
    } cases[] = {
        {"yesterday's record", {2024, 1, 31}, {2024, 2, 1}, true},
        {"a new year", {2023, 12, 31}, {2024, 1, 1}, true},
        {"the same day", {2024, 1, 5}, {2024, 1, 5}, false},
        {"a record after today", {2024, 3, 5}, {2024, 2, 10}, false},
    };
    Win(100103);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An entry sets this flag to 10, so it is put back to 0 or the later cases would not reach
        // the branch.
        engine::Settings::SetInt("FirseWin100103", 0);
        hub->IsQianDao = false;
        Activity::ActivityManager::Instance().RefreshActivityPMS(
            Activity::E_Activity::DailySign, *engine::DateTime::FromParts(c.stored[0], c.stored[1], c.stored[2]), 3);
        PushgitManager::Instance()._dateTime = Seconds(c.today[0], c.today[1], c.today[2]);
        Enter();
        EXPECT_EQ(hub->IsQianDao, c.due);
        EXPECT_EQ(SignIn() != nullptr, c.due);
        // The flag is spent whether or not the pop-up was due, so an entry on a day that is not
        // later uses up the chance.
        EXPECT_EQ(engine::Settings::GetInt("FirseWin100103", 0), 10);
        if (Sign7PopPage* page = SignIn()) {
            EXPECT_FALSE(page->IsPopLibao);  // popped with no options
            page->Close();
            engine::Engine::RunFrames(1);
        }
        // Later entries go on to the other branches.
        Enter();
        EXPECT_EQ(SignIn(), nullptr);
    }
}

TEST_F(WeaponDisplayNoticesTest, TheSignInBranchWaitsForTheServerDate) {
    Win(100103);
    engine::Settings::SetInt("FirseWin100103", 0);
    // A date of 0 stands for no server time yet. The flag must stay 0 then, so that the next entry
    // tries again.
    PushgitManager::Instance()._dateTime = 0;
    Enter();
    EXPECT_EQ(engine::Settings::GetInt("FirseWin100103", 0), 0);
    PushgitManager::Instance()._dateTime = Seconds(2024, 2, 1);
    Enter();
    EXPECT_EQ(engine::Settings::GetInt("FirseWin100103", 0), 10);
}

TEST_F(WeaponDisplayNoticesTest, TheWelfareAdvertIsSkippedRightAfter100110AndAfterAPushOffer) {
    struct Case {
        const char* name;
        bool justWon100110, pushShown, offered;
    } cases[] = {
        {"an ordinary entry", false, false, true},
        {"stage 100110 just won", true, false, false},
        {"a push offer shown", false, true, false},
    };
    // With this flag at 10 the sign-in branch is already spent and cannot take the entry away from
    // the advert.
    engine::Settings::SetInt("FirseWin100103", 10);
    auto& adverts = AdvertisingManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& last = StageEndService::Instance().currentStageState;
        if (c.justWon100110)
            last.emplace(100110, 1);
        else
            last.reset();
        PushgitManager::Instance().ISpush = c.pushShown;
        // PassTask works as a probe: it is set to true here, and an entry that reaches the offer
        // turns it to false.
        adverts.PassTask = true;
        Enter();
        // The offer's branch always ends with the won-stage flag spent.
        EXPECT_EQ(!adverts.PassTask, c.offered);
    }
}

TEST_F(WeaponDisplayNoticesTest, FinishedUpgradesShowTheirCountOnBothBarsUntilCollected) {
    auto& parts = WeaponPartUpgradeManager::Instance();
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<PartUpgradeItem>();
        item->upgradeState = UpgradeState::TimeEnd;
        item->CompleteTime = 100;
        item->CureentCalculateTime = 100;
        parts.PartUpgradeItemList.push_back(item);
    }
    Enter();
    for (auto* badge : {hub->WeaponRed.get(), hub->GVEWeaponRed.get()}) EXPECT_TRUE(Shown(badge));
    for (auto* label : {hub->HaveLeveup.get(), hub->GVEHaveLeveup.get()}) EXPECT_TRUE(Shown(label));
    EXPECT_EQ(hub->WeaponImageText->text(), "3");
    EXPECT_EQ(hub->GVEWeaponImageText->text(), "3");

    parts.PartUpgradeItemList.clear();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show, Options{});
    for (auto* badge : {hub->WeaponRed.get(), hub->GVEWeaponRed.get()}) EXPECT_FALSE(Shown(badge));
    for (auto* label : {hub->HaveLeveup.get(), hub->GVEHaveLeveup.get()}) EXPECT_FALSE(Shown(label));

    // Hidden, the page hears nothing.
    parts.PartUpgradeItemList.push_back(std::make_shared<PartUpgradeItem>());
    parts.PartUpgradeItemList.back()->upgradeState = UpgradeState::TimeEnd;
    hub->gameObject()->SetActive(false);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show, Options{});
    // One finished upgrade is in the list, so a badge that stays hidden shows that the event was
    // not handled.
    EXPECT_FALSE(Shown(hub->WeaponRed.get()));
}

TEST_F(WeaponDisplayNoticesTest, ThePiggyBankPanelFollowsTheRecordsState) {
    auto& atm = ATMManager::Instance();
    if (!atm.pms) atm.pms.emplace();
    // Level 2 is what makes the pig's picture LevelPigS2 in the checks below.
    atm.pms->Level(2);
    // The order of the rows counts: CountDown comes right after Full and expects the level 3 label
    // which Full switched on.
    struct Case {
        E_AtmState state;
        bool pig, time, level1, level2, level3, money;
    } cases[] = {
        {E_AtmState::None, false, false, false, false, false, false},
        {E_AtmState::Unlock, true, false, true, false, false, true},
        {E_AtmState::Half, true, false, false, true, false, true},
        {E_AtmState::Full, true, true, false, false, true, true},
        // The last chance keeps the labels the full pig left.
        {E_AtmState::CountDown, true, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        atm.pms->State(static_cast<int>(c.state));
        EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
        EXPECT_EQ(Shown(hub->GoPig), c.pig);
        EXPECT_EQ(Shown(hub->BigTime.get()), c.time);
        EXPECT_EQ(Shown(hub->BigLevel1.get()), c.level1);
        EXPECT_EQ(Shown(hub->BigLevel2.get()), c.level2);
        EXPECT_EQ(Shown(hub->BigLevel3.get()), c.level3);
        EXPECT_EQ(Shown(hub->BtnMoneyBox.get()), c.money);
        EXPECT_EQ(Shown(hub->BigMoneyText.get()), c.money);
        if (c.pig) EXPECT_EQ(hub->ImgMoneybox->sprite(), hub->LevelPigS2);
    }
    // The event carries the seconds left: 3725 = 1 * 3600 + 2 * 60 + 5, shown as 01:02:05. At 0
    // the panel is hidden, even though the test left the record's state at CountDown.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, Options{std::any(3725)});
    EXPECT_EQ(hub->BigTime->text(), "01:02:05");
    EXPECT_TRUE(Shown(hub->GoPig));
    EventDispatcher::SendEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, Options{std::any(0)});
    EXPECT_FALSE(Shown(hub->GoPig));
}

TEST_F(WeaponDisplayNoticesTest, TheMainDiscountReadsAsAPercentOnBothBars) {
    auto& most = WeaponManager::Instance().WeaponOffMost;
    most.emplace();
    // The discount is a fraction: 0.25 * 100 gives the 25% on both labels.
    most->PriceOff(0.25f);
    Enter();
    EXPECT_TRUE(Shown(hub->DisIcon));
    EXPECT_TRUE(Shown(hub->GVEDisIcon));
    EXPECT_EQ(hub->DisText->text(), "25%");
    EXPECT_EQ(hub->GVEDisText->text(), "25%");
    most.reset();
    Enter();
    EXPECT_FALSE(Shown(hub->DisIcon));
    EXPECT_FALSE(Shown(hub->GVEDisIcon));
}

TEST_F(WeaponDisplayNoticesTest, TheTopBarSaysMoneyIsShortOnlyInChapterOneWithNothingAffordable) {
    TopMenu* top = Pages().topMenu.get();
    ASSERT_NE(top, nullptr);
    auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
    struct Case {
        const char* name;
        int64_t gold;
        bool chapter2, shown;
    } cases[] = {
        {"nothing affordable in chapter 1", 0, false, true},
        {"a part upgrade affordable", 1000000, false, false},
        {"chapter 2 open", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        role.gold = c.gold;
        role.diamond = 0;
        auto& stages = StageManager::Instance();
        if (!stages.BlackList) stages.BlackList.emplace();
        stages.BlackList->clear();
        // One win of 100105 in this list is enough for chapter 2 to count as open. Gold is 0 in
        // that case too, so the chapter alone keeps the notice away.
        if (c.chapter2) {
            T_PlayerGveStage won;
            won.Stage_id(100105);
            won.Count(1);
            stages.BlackList->push_back(won);
        }
        // The notice is first put in the opposite state, so the check passes only if RefreshUI
        // really sets it.
        top->mNotEnoughMoney->SetActive(!c.shown);
        hub->RefreshUI();
        EXPECT_EQ(top->mNotEnoughMoney->activeSelf(), c.shown);
        if (c.shown) EXPECT_EQ(top->mTextNotEnoughMoney->text(), Wexlo::Localization::GetText("Equip048"));
    }
}

}  // namespace
