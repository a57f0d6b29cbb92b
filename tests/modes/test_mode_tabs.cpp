// The mission map's mode tabs and side panel: the events each press sends and in which order, the
// unlock rules the tabs show themselves by, the raid tab's second press, the main mission's
// progress bar and the lock view's download button.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "data/StaticValueManager.h"
#include "engine/core/Engine.h"
#include "modes/BlackListModeCtrl.h"
#include "modes/DaliyTaskModelCtrl.h"
#include "modes/MasterMissionModeCtrl.h"
#include "modes/MoDoubleKill.h"
#include "modes/MoUltimateReward.h"
#include "modes/RewardModeCtrl.h"
#include "armory/StorageManager.h"
#include "modes/SurvivalLeftCtrl.h"
#include "progression/UserRoleManager.h"
#include "modes/SurvivalModeSetActive.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using maptest::EventLog;
using maptest::MapTest;
using K = UIEventKeyDef;

// Drives the map's mode tabs and side panel by calling their click handlers and by sending page
// events, then checks which events were heard and which objects are active. Each test calls Open()
// first, because the page that Tab() searches is there only afterwards. Stage wins, unlock gates
// and carried items live in singletons, so a test changes those and then sends a refresh event
// before it reads the widgets. An EventLog has to exist before the press it is meant to hear.
class ModeTabsTest : public MapTest {
protected:
    // Passes true so that tabs on inactive objects are found as well; the unlock test reads tabs
    // that are hidden at that moment.
    template <class T>
    T* Tab() const {
        return page->gameObject()->GetComponentInChildren<T>(true);
    }
    // Every close and click event of the tab protocol.
    static EventLog Everything() {
        // A log hears just the keys it is given, so an event newly added to a press must be added
        // here too, or the order checks will not notice it.
        return EventLog({K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick,
                         K::UI_SurvivalModePage_ClickThreadEvent, K::UI_SurvivalModePage_ClickDoubleKillEvent,
                         K::UI_SurvivalModePage_ClickUltimateRewardEvent, K::UI_SurvivalModePage_ClickRewardModelEvent,
                         K::UI_SurvivalModePage_ClickBlackListEvent, K::UI_SurvivalModePage_ClickDaliyTaskEvent,
                         K::UI_SurvivalModePage_ClickRewardMod, K::UI_SurvivalModePage_MoDoubleKill_CloseClick,
                         K::UI_SurvivalModePage_RewardModeClose, K::UI_SurvivalModePage_BlackListClose,
                         K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_MasterMissionModeOpen,
                         K::UI_SurvivalModePage_CloseMoUltimateReward, K::UI_SurvivalModePage_RewardModClose});
    }
};

TEST_F(ModeTabsTest, EachPressSendsItsEventsInItsOrderAndLeavesOneTabChosen) {
    Open();
    // A skip raised inside Open() returns from Open() alone, so the test body has to leave by
    // itself before it touches the page.
    if (IsSkipped()) return;
    struct Case {
        std::string tab;
        std::function<void()> press;
        std::vector<std::string> events;
    };
    // Five of the six presses begin with the two general close events and then their own click
    // event; the target range starts straight with its click event. The other modes' close events
    // follow, and a tab leaves out its own: "raid" has no RewardModeClose. "main" sends
    // MasterMissionModeOpen in the place where the others send MasterMissionModeClose.
    // ClickRewardMod is listened for but expected nowhere, so a press that sent it would fail.
    const std::vector<Case> cases = {
        {"multi-kill", [&] { Tab<MoDoubleKill>()->OnClickMoDoubleTask(); },
         {K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick, K::UI_SurvivalModePage_ClickDoubleKillEvent,
          K::UI_SurvivalModePage_RewardModeClose, K::UI_SurvivalModePage_BlackListClose,
          K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_CloseMoUltimateReward,
          K::UI_SurvivalModePage_RewardModClose}},
        {"final", [&] { Tab<MoUltimateReward>()->OnClickMoUltimateReward(); },
         {K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick, K::UI_SurvivalModePage_ClickUltimateRewardEvent,
          K::UI_SurvivalModePage_RewardModeClose, K::UI_SurvivalModePage_BlackListClose,
          K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_MoDoubleKill_CloseClick,
          K::UI_SurvivalModePage_RewardModClose}},
        {"raid", [&] { Tab<RewardModeCtrl>()->ClickReward(); },
         {K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick, K::UI_SurvivalModePage_ClickRewardModelEvent,
          K::UI_SurvivalModePage_MoDoubleKill_CloseClick, K::UI_SurvivalModePage_BlackListClose,
          K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_CloseMoUltimateReward,
          K::UI_SurvivalModePage_RewardModClose}},
        {"blacklist", [&] { Tab<BlackListModeCtrl>()->ClickBlackList(); },
         {K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick, K::UI_SurvivalModePage_ClickBlackListEvent,
          K::UI_SurvivalModePage_MoDoubleKill_CloseClick, K::UI_SurvivalModePage_RewardModeClose,
          K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_CloseMoUltimateReward,
          K::UI_SurvivalModePage_RewardModClose}},
        {"target range", [&] { Tab<DaliyTaskModelCtrl>()->ClickDaliyTask(); },
         {K::UI_SurvivalModePage_ClickDaliyTaskEvent, K::UI_SurvivalModePage_MoDoubleKill_CloseClick,
          K::UI_SurvivalModePage_RewardModeClose, K::UI_SurvivalModePage_BlackListClose,
          K::UI_SurvivalModePage_MasterMissionModeClose, K::UI_SurvivalModePage_CloseMoUltimateReward,
          K::UI_SurvivalModePage_RewardModClose}},
        {"main", [&] { Tab<MasterMissionModeCtrl>()->ClickThread(); },
         {K::MSClicked_CloseClick, K::DaliyTaskModelCtrl_CloseClick, K::UI_SurvivalModePage_ClickThreadEvent,
          K::UI_SurvivalModePage_MoDoubleKill_CloseClick, K::UI_SurvivalModePage_RewardModeClose,
          K::UI_SurvivalModePage_BlackListClose, K::UI_SurvivalModePage_MasterMissionModeOpen,
          K::UI_SurvivalModePage_CloseMoUltimateReward, K::UI_SurvivalModePage_RewardModClose}},
    };
    // Must keep the same order as the cases above, since the check below pairs case i with tab i.
    std::vector<ModeTab*> tabs = {Tab<MoDoubleKill>(), Tab<MoUltimateReward>(), Tab<RewardModeCtrl>(),
                                  Tab<BlackListModeCtrl>(), Tab<DaliyTaskModelCtrl>(), Tab<MasterMissionModeCtrl>()};
    // Every side mode open and every tab listening (the final-mode tab stopped when it hid).
    Win(100103);
    for (ModeTab* tab : tabs) {
        ASSERT_NE(tab, nullptr);
        tab->gameObject()->SetActive(true);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].tab);
        // A new log for each case starts empty, so it holds the events of this one press.
        EventLog log = Everything();
        cases[i].press();
        // Compares whole vectors, so a swapped, missing or repeated event fails as well as a wrong
        // one.
        EXPECT_EQ(log.heard, cases[i].events);
        // For the raid, i is 2, so tabs[2] must be lit and the other five dark. The cases run on
        // one page without a reset, so each press after the first also has to switch off the tab
        // chosen before it.
        for (size_t j = 0; j < tabs.size(); ++j) EXPECT_EQ(tabs[j]->IsOn->activeSelf(), i == j) << j;
    }
}

TEST_F(ModeTabsTest, TheTargetRangeTabShowsItsPanelAndTheRaidTabIgnoresASecondPress) {
    Open();
    if (IsSkipped()) return;
    // Establishes that the main mission's panel is showing at first; without this the later check
    // that it is hidden would prove nothing.
    ASSERT_TRUE(page->infowidget->gameObject()->activeSelf());
    Tab<DaliyTaskModelCtrl>()->ClickDaliyTask();
    EXPECT_FALSE(Tab<MasterMissionModeCtrl>()->IsOn->activeSelf());
    EXPECT_FALSE(page->infowidget->gameObject()->activeSelf());
    // The task panel is optional on the page, so its state is checked only where it exists.
    if (page->taskLevelInfo) EXPECT_TRUE(page->taskLevelInfo->gameObject()->activeSelf());

    RewardModeCtrl* raid = Tab<RewardModeCtrl>();
    raid->ClickReward();
    EXPECT_TRUE(raid->isEnter);
    {
        // The inner block ends this log before the blacklist press, which does send events.
        EventLog log = Everything();
        raid->ClickReward();
        EXPECT_TRUE(log.heard.empty());
    }
    // Another tab makes the raid tab fall back, so it can be chosen again.
    Tab<BlackListModeCtrl>()->ClickBlackList();
    // The blacklist press sends RewardModeClose, and isEnter has to be cleared for the next raid
    // press to get through.
    EXPECT_FALSE(raid->isEnter);
    EventLog log = Everything();
    raid->ClickReward();
    // Any event is enough here; the exact sequence is covered by the test of all six presses.
    EXPECT_FALSE(log.heard.empty());
}

TEST_F(ModeTabsTest, SideModeTabsShowBehindTheirUnlockStages) {
    Open();
    if (IsSkipped()) return;
    // Taken by reference, so the assignment below changes the manager's own table and not a copy.
    auto& statics = StaticValueManager::Instance().StaticValueDict;
    statics[static_cast<int>(StaticType::BlackList)] = 100104;  // the blacklist gate apart from the raid's
    // The expected lists below rely on 100103 being the raid's gate, one stage before the
    // blacklist's 100104.
    ASSERT_EQ(statics[static_cast<int>(StaticType::RewardMode)], 100103);
    // Triggers both refreshes, the chapter change and the final-mode event, before reading, so the
    // result reflects the latest wins. The flags stand in the order raid, multi-kill, final,
    // blacklist, target range.
    auto shown = [&] {
        StageManager::Instance().ChangeCurrentChapter(1);
        EventDispatcher::SendEvent(K::UI_SurvivalModePage_MoUltimateRewardIsShow, Options{});
        return std::vector<bool>{Tab<RewardModeCtrl>()->gameObject()->activeSelf(),
                                 Tab<MoDoubleKill>()->gameObject()->activeSelf(),
                                 Tab<MoUltimateReward>()->gameObject()->activeSelf(),
                                 Tab<BlackListModeCtrl>()->gameObject()->activeSelf(),
                                 Tab<DaliyTaskModelCtrl>()->gameObject()->activeSelf()};
    };
    // The final-mode tab stops listening once hidden, so each case starts from shown tabs.
    auto reset = [&] {
        // The list type is spelled out because pointers to different tab classes give no common
        // type to deduce. The target range tab is left out, as it is expected to be shown in every
        // case.
        for (ModeTab* tab : std::initializer_list<ModeTab*>{Tab<RewardModeCtrl>(), Tab<MoDoubleKill>(),
                                                            Tab<MoUltimateReward>(), Tab<BlackListModeCtrl>()})
            tab->gameObject()->SetActive(true);
    };
    // With no stage won, only the target range tab is visible.
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true}));
    reset();
    Win(100103);
    // Winning 100103 reveals three tabs at once, while the blacklist still waits for 100104.
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, true}));
    reset();
    Win(100104);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true}));
}

TEST_F(ModeTabsTest, TheMainMissionBarShowsTheChaptersWonShare) {
    Open();
    if (IsSkipped()) return;
    MasterMissionModeCtrl* main = Tab<MasterMissionModeCtrl>();
    // Fixes the divisor: two wins give 0.4 only while the chapter has five stages.
    ASSERT_EQ(StageManager::Instance().GetMaxStageNumOfChapter(1), 5);
    Win(100101);
    Win(100102);
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_MasterMissionModeRefreshProgress, Options{});
    EXPECT_FLOAT_EQ(main->Progress->value(), 0.4f);  // 2 of 5, as 4 of 10
}

TEST_F(ModeTabsTest, TheLockViewNeverOffersChapterOnesDownload) {
    Open();
    if (IsSkipped()) return;
    auto* lock = Tab<SurvivalModeSetActive>();
    ASSERT_NE(lock, nullptr);
    // The chapter number travels as an int inside std::any, so a receiver must cast it to exactly
    // that type. It is sent first because the unlock event that follows carries no chapter.
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_UiLockRefresh, Options{std::any(1)});
    ASSERT_TRUE(lock->StageDownloadBtn);
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_UiUnLock, Options{std::any(true)});
    EXPECT_FALSE(lock->StageDownloadBtn->activeSelf());
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_UiLockRefresh, Options{std::any(2)});
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_UiUnLock, Options{std::any(true)});
    EXPECT_TRUE(lock->StageDownloadBtn->activeSelf());
    // Chapter 2 is still the current one here, so it is the missing options that hide the button
    // again.
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_UiUnLock, std::nullopt);
    EXPECT_FALSE(lock->StageDownloadBtn->activeSelf());
}

TEST_F(ModeTabsTest, TheSidePanelShowsCarriedItemsAndOneHighlight) {
    Open();
    if (IsSkipped()) return;
    auto* side = Tab<SurvivalLeftCtrl>();
    ASSERT_NE(side, nullptr);
    auto& srv = UserRoleManager::Instance().userRoleInfo->srvData;
    auto& items = StorageManager::Instance().consumableDict;
    struct Case {
        int id;            // equipped in slot 1
        int carried;       // its entry's equipedCount; -1 without an entry
        bool filled;
    };
    // 1001 has a goods row (the rifle's), 4242 none.
    for (const Case& c : {Case{4242, 2, false}, Case{1001, -1, false}, Case{1001, 0, false}, Case{1001, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.id) + " carried " + std::to_string(c.carried));
        srv.primarySkill = c.id;
        // Removes the previous case's entry, so that "no entry" really means none.
        items.Clear();
        // A count of -1 stores nothing, which keeps a missing entry apart from one with zero
        // carried. The other numbers, 3 and 1, differ from the carried 2, so the text "2" can come
        // only from equippedCount.
        if (c.carried >= 0) items.Set(c.id, std::make_shared<PropInfo>(c.id, 3, 1, c.carried));
        EventDispatcher::SendEvent(SurvivalLeftCtrl::RefreshUIEvent, Options{});
        // Filled needs both a goods row and a carried count above zero: 4242 with 2 fails for the
        // row, 1001 with none or 0 fails for the count, and 1001 with 2 passes.
        EXPECT_EQ(side->stage1->activeSelf(), c.filled);
        EXPECT_EQ(side->NoStage1->activeSelf(), !c.filled);
        if (c.filled) EXPECT_EQ(side->propnum1->text(), "2");
    }

    // The value is a zero-based index into Light, so 2 selects the last of the three.
    EventDispatcher::SendEvent(SurvivalLeftCtrl::LightEvent, Options{std::any(2)});
    ASSERT_EQ(side->Light.size(), 3u);
    EXPECT_FALSE(side->Light[0]->enabled());
    EXPECT_FALSE(side->Light[1]->enabled());
    EXPECT_TRUE(side->Light[2]->enabled());
}

TEST_F(ModeTabsTest, BlacklistMarksCountBeatenTargetsAndTheMultiKillTabFallsBackAsItGoes) {
    Open();
    if (IsSkipped()) return;
    BlackListModeCtrl* blacklist = Tab<BlackListModeCtrl>();
    ASSERT_EQ(blacklist->BlickListLevelNum.size(), 5u);
    WinBlack(200101);
    WinBlack(200102);
    EventDispatcher::SendEvent(K::UI_SurvivalModePage_BlackListRefreshProgress, Options{});
    // Two beaten targets light marks 0 and 1; marks 2 to 4 stay dark.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(blacklist->BlickListLevelNum[i]->activeSelf(), i < 2) << i;

    EventLog log({K::UI_SurvivalModePage_MoDoubleKill_CloseClick});
    engine::SceneObject::Destroy(Tab<MoDoubleKill>()->gameObject());
    // The frame lets the destruction run its course before the log is read.
    engine::Engine::RunFrames(1);
    // Exactly one close event is wanted, so both silence and a double send fail.
    EXPECT_EQ(log.heard.size(), 1u);
}

TEST_F(ModeTabsTest, TheTargetRangeCountdownOnceEmptyStaysEmpty) {
    Open();
    if (IsSkipped()) return;
    DaliyTaskModelCtrl* range = Tab<DaliyTaskModelCtrl>();
    // The text is refreshed frame by frame, so the tab's object is made active first.
    range->gameObject()->SetActive(true);
    // A placeholder that is not empty makes the clearing visible in the next frame.
    range->TimeValue->setText("--");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(range->TimeValue->text(), "");  // no countdown yet
    StageManager::Instance().SetTargetRangeTime();
    ASSERT_NE(StageManager::Instance().GetTargetRangeTime(), nullptr);
    // The countdown now exists, yet the text was blank beforehand and two frames must not fill it.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(range->TimeValue->text(), "");
    // A text that is not empty follows the running countdown.
    range->TimeValue->setText("--");
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(range->TimeValue->text().empty());
    // Ruling out the placeholder shows that the frame wrote a new text.
    EXPECT_NE(range->TimeValue->text(), "--");
}

}  // namespace
