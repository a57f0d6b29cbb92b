// The lose page and its free restart: the reason, hint and cost (contract and wrong-part variants),
// retry and the free restart through the start service of each mode with the "mode" they send, the
// energy and no-video branches, the weapon offer once then stage select, the holiday stage, the
// parts button, the free offer's countdown on real time, and no second restart while one loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/interface/BattlePagesFixture.h"
#include "battle/interface/FreeContinuePage.h"
#include "battle/interface/LosePage.h"
#include "battle/interface/TaskShowPage.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/Task.h"
#include "battle/stage/TaskManager.h"
#include "data/Localization.h"
#include "data/records/WeaponRecords.h"
#include "engine/device/ProgramSettings.h"
#include "platform/AdvertisingManager.h"
#include "services/module_state.h"
#include "store/PackageManager.h"
#include "store/PackagePushWeapon.h"
#include "core/EventDispatcher.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

using battlepagestest::BattlePageTest;
using M_LosePage = GlobalMiscData::GameMode;
using Wexlo::Localization;

// A weapon offer that is always there.
class StandingOffer : public Package::PackagePushWeapon {
public:
    // The options carry three values in a fixed order: whether to pop the offer, the weapon, and
    // the price factor. The continue test finds the last two again as the page's weaponInfo (id
    // 1002) and Dis (0.8).
    Options GetIsNeedPopPackage() override {
        return Options{std::any(true), std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1002)), std::any(0.8f)};
    }
};

// Each test starts inside a running battle with 30 energy, a view count of 0 and the opening task
// page already closed. The defeat itself comes from Lose(), so a test can still change the mode,
// the stage or the failed task before the page opens.
class LosePageTest : public BattlePageTest {
protected:
    std::string extraConfig() const override {
        // A second stage that loads the same scene as the main one. The holiday test selects it by
        // its id 100197 before the defeat.
        return "INSERT INTO StageLevel (id, scene_name, delay, music, cre_bace, ep) VALUES (100197, 'Level_1_1', 0, 0, 2, 5);";
    }
    // The view count and the energy are set before Battle(), so the battle and the pages opened
    // over it start from known values.
    void SetUp() override {
        BattlePageTest::SetUp();
        UserRoleManager::Instance().InitPlayerModuleStatus();
        AdvertisingManager::Instance().Init();
        Views(0);
        SetEnergy(30);
        Battle();
        if (auto* page = InGamePage<TaskShowPage>("TaskShowPage")) page->CloseTaskShow();
    }
    // The video setting and the failed task outlive a single test, so they are cleared here.
    // Otherwise a test that switched the video off would also switch it off for the next one.
    void TearDown() override {
        engine::ProgramSettings::Set("ad_video_ready", nullptr);
        TaskManager::Instance().CurFailtask.reset();
        BattlePageTest::TearDown();
    }
    // Writes the count into Int_1 of module 310, which GetPlayerModuleStatus(310)->int1 reads
    // back. The tests use it to tell whether a video was played: one view raises it by 1. The
    // answer to the update is of no use here, hence the empty callback.
    static void Views(int count) {
        module_state::UpdateModule_State({{"pid", "39"}, {"type", "310"}, {"Int_1", std::to_string(count)}},
                                         [](const nlohmann::json&) {});
    }
    // Puts a task built from the given LevelResult row in place as the failed one. An id without a
    // row still installs a task, but one that was never given data.
    static void Fail(int objectiveRow) {
        auto task = std::make_shared<Task>();
        if (const auto* row = Wexlo::DAO<Wexlo::LevelResult>::GetById(objectiveRow)) task->InitWithData(*row);
        TaskManager::Instance().CurFailtask = task;
    }
    // Half a second of frames lets the page open and the free offer appear over it. That time
    // already counts against the offer's countdown. The result is null when no lose page came up,
    // so callers assert on it first.
    LosePage* Lose() {
        PVEUIManager::Instance()->ShowFailed({}, {});
        Frames(0.5f);
        return InGamePage<LosePage>("LosePage");
    }
};

// One page is opened once and then filled again for each row, so a row also proves that nothing of
// the row before it stays on the page.
TEST_F(LosePageTest, ShowsTheFailedObjectiveItsHintAndTheRetryCost) {
    struct Case {
        const char* what;
        int objective;  // 0: no failed objective
        M_LosePage mode;
        bool wrongPart;
        const char *why, *hint;  // keys; "" for none
        const char *ep, *tili;
    };
    Fail(1001012);
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PVEUIManager::Instance()->CurrentPage, "LosePage");
    // The last two rows differ in the wrong-part flag alone: objective 1001012 gives
    // task_player_dead and tip_take_cover without it, cond016 and prompt128 with it. The contract
    // mode turns both costs from 5 into 1, whichever reason is shown.
    for (const Case& c :
         {Case{"player dead", 1001012, M_LosePage::SinglePVE, false, "task_player_dead", "tip_take_cover",
               " 5", "5"},
          Case{"prompt 0", 1001011, M_LosePage::SinglePVE, false, "task_kill_target", "", " 5", "5"},
          Case{"none failed", 0, M_LosePage::SinglePVE, false, "", "", " 5", "5"},
          Case{"contract", 1001012, M_LosePage::GVE, false, "task_player_dead", "tip_take_cover", " 1", " 1"},
          Case{"wrong part", 1001012, M_LosePage::GVE, true, "cond016", "prompt128", " 1", " 1"}}) {
        SCOPED_TRACE(c.what);
        // Objective 0 has to remove the task explicitly, or the reason of the previous row would
        // still be found.
        if (c.objective) Fail(c.objective);
        else TaskManager::Instance().CurFailtask.reset();
        Mode(c.mode);
        PVEUIManager::Instance()->GVECheckLosePageTextShow = c.wrongPart;
        // The page is already open, so Show and Start are called by hand to make it read the new
        // mode, task and flag.
        page->Show({});
        page->Start();
        EXPECT_EQ(TextOf(page->WhyLose), Localization::GetText(c.why));
        // An empty hint key stands for no hint, and then the description object has to be hidden.
        // Its text is compared just when there is a key to look up.
        EXPECT_EQ(page->Des.front()->activeSelf(), *c.hint != '\0');
        if (*c.hint) EXPECT_EQ(TextOf(page->WhyLoseDesc), Localization::GetText(c.hint));
        EXPECT_EQ(TextOf(page->Hint), Localization::GetText("warn001") + ":");
        EXPECT_EQ(TextOf(page->EpText), c.ep);
        EXPECT_EQ(TextOf(page->tiliText), c.tili);
        // The flag serves one showing: the page clears it after use, so the next defeat goes back
        // to the objective's own reason.
        EXPECT_FALSE(PVEUIManager::Instance()->GVECheckLosePageTextShow);
    }
}

// Runs each mode twice on one page, first the paid retry and then the free restart, and compares
// the request each of them leaves in the trace.
TEST_F(LosePageTest, RetryAndTheFreeRestartGoThroughEachModesStartService) {
    struct Case {
        M_LosePage mode;
        const char *retry, *free;  // the trace of each request; "" for none
    };
    // The paid retry sends mode 1, or 2 for the blacklist, and the free restart sends 5. GVE has
    // no separate AD call: its free restart goes through the same stageStart and differs in the
    // mode number alone. Two empty strings mark a mode that has no start service.
    const std::vector<Case> cases = {
        {M_LosePage::SinglePVE, "StageStartService.stageStart {id=100101, mode=1, pid=39}",
         "StageStartService.stageStartAD {id=100101, mode=5, pid=39}"},
        {M_LosePage::BlackList, "SpecialActionStartService.stageStart {id=100101, mode=2, pid=39}",
         "SpecialActionStartService.stageStartAD {id=100101, mode=5, pid=39}"},
        {M_LosePage::RewardMode, "RewardStartService.stageStart {id=100101, mode=1, pid=39}",
         "RewardStartService.stageStartAD {id=100101, mode=5, pid=39}"},
        {M_LosePage::FinalMode, "MultipleStageStartService.stageStart {id=100101, mode=1, pid=39}",
         "MultipleStageStartService.stageStartAD {id=100101, mode=5, pid=39}"},
        {M_LosePage::GVE, "TargetRangeStartService.stageStart {id=100101, mode=1, pid=39}",
         "TargetRangeStartService.stageStart {id=100101, mode=5, pid=39}"},
        {M_LosePage::TargetRange, "", ""},  // its day's countdown is kept by its lobby panel alone
        {M_LosePage::PVP, "", ""},
    };
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    // The restarts ask for the stage's scene; the battle stays for the next case.
    PageManager::_inLoadingS = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Mode(c.mode);
        for (bool free : {false, true}) {
            // A paid retry takes energy, so it is filled up before each press. Without this a
            // later case could stop at the energy check and never reach its service.
            SetEnergy(30);
            ClearTrace();
            // Free restarts raise the count from case to case, so the check below compares with
            // the value just before the press.
            const int views = UserRoleManager::Instance().GetPlayerModuleStatus(310)->int1;
            if (free) {
                // The free restart has a video to get through before its request, hence the
                // frames. The paid retry leaves its request in the trace within the call.
                page->EnterBtnClick();
                Frames(0.5f);
            } else {
                page->OnRetry();
            }
            const char* request = free ? c.free : c.retry;
            if (*request) EXPECT_TRUE(Traced(request)) << request;
            else EXPECT_TRUE(Traced("LosePage: no start service for game mode"));
            // A mode without a service must not leave the wait view up, since no answer would come
            // to take it down.
            if (!*request) EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
            // Without a restart to give, the free offer plays no video.
            if (free) EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(310)->int1, views + (*request ? 1 : 0));
            // Takes down what a sent request may have left, so that the next case's wait view
            // check sees its own press alone.
            HudManager::Instance().HideWaitViewFull();
        }
    }
    // With the loading flag off, the restart can go through to its scene change, which the last
    // line of the test picks up.
    PageManager::_inLoadingS = false;
    // A free restart of a main stage charges nothing.
    Mode(M_LosePage::SinglePVE);
    // 28 differs from the 30 of the cases above, so the unchanged value shows that nothing was
    // taken. A paid retry would leave 27.
    SetEnergy(28);
    page->EnterBtnClick();
    Frames(0.5f);
    EXPECT_EQ(Energy(), 28);
    EXPECT_EQ(TakeScene(), "Level_1_1");
}

// Covers two moments of a restart: while the lost battle is still standing, its countdown must
// stop, and once the new battle has come, no page of the old one may be on the stack.
TEST_F(LosePageTest, ARestartLeavesNoPageNorCountdownOfTheLostBattle) {
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    auto* offer = PopUp<FreeContinuePage>("FreeContinuePage");
    ASSERT_NE(offer, nullptr);
    // The scene change held back: the lost battle stays after the free restart's answer.
    PageManager::_inLoadingS = true;
    ClearTrace();
    page->EnterBtnClick();
    Frames(0.5f);
    ASSERT_TRUE(Traced("StageStartService.stageStartAD"));
    // The label is read after the restart's answer and again two seconds later. A countdown still
    // running would have moved on by then.
    const std::string shown = TextOf(offer->TimeNum);
    Frames(2);
    EXPECT_FALSE(offer->isFreeConinueSelfActive);
    EXPECT_EQ(TextOf(offer->TimeNum), shown) << "the countdown stopped with the restart";

    // Let through, the retry's scene change brings a battle whose navigator holds its own page alone.
    PageManager::_inLoadingS = false;
    // Kept for comparison alone: the scene change replaces this manager, so the pointer must not
    // be followed afterwards.
    PVEUIManager* lost = PVEUIManager::Instance();
    page->OnRetry();
    auto& inGame = PageManagerInGame::GetInstance();
    // Both conditions are needed. A new manager alone would end the wait before the new battle has
    // opened its first page.
    auto arrived = [&] {
        return PVEUIManager::Instance() != lost && InGamePage<TaskShowPage>("TaskShowPage") != nullptr;
    };
    // The limit of 200 frames turns a battle that never arrives into a failed assertion below
    // instead of an endless loop.
    for (int i = 0; i < 200 && !arrived(); ++i) engine::Engine::Frame();
    ASSERT_NE(InGamePage<TaskShowPage>("TaskShowPage"), nullptr);
    std::vector<std::string> stack;
    for (const auto& entry : inGame._pageStack) stack.push_back(entry->name);
    EXPECT_EQ(stack, std::vector<std::string>{"TaskShowPage"});
    EXPECT_EQ(InGamePage<LosePage>("LosePage"), nullptr);
}

// TargetRange has no start service for a restart, so the lose page opens without the free offer
// beside it.
TEST_F(LosePageTest, AModeWithoutARestartOffersNoFreeContinue) {
    Mode(M_LosePage::TargetRange);
    ASSERT_NE(Lose(), nullptr);
    EXPECT_EQ(PopUp<FreeContinuePage>("FreeContinuePage"), nullptr);
}

// The first tap starts the restart. The two further retries and the free restart come before a
// frame has run, and each of them is refused: three refusals, one charge, 30 to 29.
TEST_F(LosePageTest, TapsWhileARestartsSceneLoadsPayNothingMore) {
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    ClearTrace();
    const int views = UserRoleManager::Instance().GetPlayerModuleStatus(310)->int1;
    for (int tap = 0; tap < 3; ++tap) page->OnRetry();  // one frame
    page->EnterBtnClick();
    EXPECT_EQ(Energy(), 29);  // one start's charge
    // The text is also the beginning of stageStartAD, so a count of 1 rules out a free start on
    // top of the paid one.
    EXPECT_EQ(TracedTimes("StageStartService.stageStart"), 1);
    EXPECT_EQ(TracedTimes("refused: the restart's scene is loading"), 3);
    EXPECT_EQ(UserRoleManager::Instance().GetPlayerModuleStatus(310)->int1, views);  // no video for it
    EXPECT_EQ(TakeScene(), "Level_1_1");
}

TEST_F(LosePageTest, WithoutEnergyRetryOpensTheEnergyPopUpAndWithoutAVideoTheNoticeSaysWhy) {
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    // 4 is one less than the 5 the page shows as the energy of this stage, so the retry ends in
    // the energy pop-up.
    SetEnergy(4);
    ClearTrace();
    page->OnRetry();
    EXPECT_NE(PopUp<engine::Behaviour>("PopTiliPage"), nullptr);
    // The energy check comes before the request: neither a call to the service nor a wait view may
    // be seen.
    EXPECT_FALSE(Traced("StageStartService"));
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());

    engine::ProgramSettings::Set("ad_video_ready", 0);
    // The notice depends on the view count: with 0 views and no video ready it is download009,
    // with 3 views download011.
    for (const auto& [views, key] : {std::pair{0, "download009"}, std::pair{3, "download011"}}) {
        Views(views);
        page->EnterBtnClick();
        // Stops here when no notice was shown, since back() on an empty list is undefined.
        ASSERT_FALSE(HudManager::Instance().Shown().empty());
        EXPECT_EQ(HudManager::Instance().Shown().back(), ": " + Localization::GetText(key));
    }
}

// StandingOffer would agree to pop up at each call, so it is the page that has to limit the offer
// to one showing.
TEST_F(LosePageTest, ContinueOffersTheWeaponOnceThenGoesToStageSelect) {
    auto& packages = Package::PackageManager::Instance();
    // The package moves out of the manager so that StandingOffer can take its slot; the last line
    // of the test hands it back.
    auto saved = std::move(packages.mPackages[Package::E_Package::PushWeapon]);
    packages.mPackages[Package::E_Package::PushWeapon] = std::make_unique<StandingOffer>();
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    page->OnContinue();
    EXPECT_TRUE(page->isClose);
    ASSERT_NE(page->weaponInfo, nullptr);
    EXPECT_EQ(page->weaponInfo->id, 1002);
    EXPECT_FLOAT_EQ(page->Dis, 0.8f);
    EXPECT_NE(PopUp<engine::Behaviour>("GuideWomanPopPage"), nullptr);
    // The first continue stops at the offer: an empty result means that no scene change was asked
    // for.
    EXPECT_EQ(TakeScene(), "");

    // The pop-up's right button: the offer page with the weapon and its factor, from the lose page.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePage_GoLoseWeaponSystem, Options{std::any(page->weaponInfo)});
    EXPECT_NE(PopUp<engine::Behaviour>("LoseWeaponSystemPage"), nullptr);

    // The second press finds the offer already made and goes on to the stage select.
    page->OnContinue();
    EXPECT_EQ(TakeScene(), "UIScene on WeaponDisplayPage");
    packages.mPackages[Package::E_Package::PushWeapon] = std::move(saved);
}

TEST_F(LosePageTest, AHolidayStageShowsOnlyTheWideButtonWhichLeadsToTheHolidayPage) {
    // The stage is chosen before the defeat because the page decides on its buttons while it
    // opens.
    ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(100197));
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Retry->gameObject()->activeSelf());
    EXPECT_FALSE(page->continueBtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->LongContBtn->gameObject()->activeSelf());
    // The same handler as for the ordinary continue button; the holiday stage alone changes where
    // it leads.
    page->OnContinue();
    EXPECT_EQ(TakeScene(), "UIScene on NationalDayActivitiesPage");
}

TEST_F(LosePageTest, ThePartsButtonOpensThePrimaryWeaponsPartsUnlessTheStageAsksMoreThanItsMaximum) {
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    page->PartLevelUpBtnClick();
    EXPECT_EQ(TakeScene(), "UIScene on Weaponpartinfopage");
    // A stage beyond the rifle's maximum: the newest chapter's gold weapon, when there is one.
    auto* level = const_cast<Wexlo::StageLevel*>(SectionManager::Instance().stageLevel);
    // The row belongs to the loaded configuration and is shared, so its value is kept here and put
    // back after the press.
    const float fire = level->fire;
    // So large that no weapon's maximum can reach it, which forces the other branch of the button.
    level->fire = 1e9f;
    page->PartLevelUpBtnClick();
    const std::string scene = TakeScene();
    EXPECT_TRUE(scene == "UIScene on WeaponSystemPage" || scene == "UIScene on Weaponpartinfopage") << scene;
    level->fire = fire;
    // The back key.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePage_BackToUIScene, Options{});
    EXPECT_EQ(TakeScene(), "UIScene on WeaponDisplayPage");
}

TEST_F(LosePageTest, TheFreeOfferCountsDownOnRealTimeWhileTheGameStands) {
    LosePage* page = Lose();
    ASSERT_NE(page, nullptr);
    auto* offer = PopUp<FreeContinuePage>("FreeContinuePage");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // the defeat stopped the game
    // Taken after the half second inside Lose(), so the check below measures the drop alone: 3 s
    // at 1/8 s a frame are 24 frames, and 24 x 0.011 lowers the fill by 0.264.
    const float fill = offer->_Slider->fillAmount();
    Frames(3);
    EXPECT_EQ(TextOf(offer->TimeNum), "7");
    // Each 0.1 s tick restarts its count, so 1/8 s frames lower the fill once a frame.
    EXPECT_NEAR(offer->_Slider->fillAmount(), fill - 0.011f * 24, 0.001f);
    // Together with the earlier 3.5 s this runs past the end of the countdown, which must stay at
    // 0 and not go below it.
    Frames(8);
    EXPECT_EQ(offer->_currentTime, 0);
    EXPECT_FALSE(offer->FreeContinue->activeSelf());
    EXPECT_FALSE(offer->isFreeConinueSelfActive);
    EXPECT_TRUE(page->Retry->gameObject()->activeSelf());  // the page stays
}

}  // namespace
