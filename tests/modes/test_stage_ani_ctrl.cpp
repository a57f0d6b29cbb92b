// The chapter carousel and its cards: swipes and their cool-down, the chapter it opens at, the
// ninth card, a chapter that must be downloaded first, and the download size shown.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "modes/StageAniCtrl.h"
#include "modes/StageMSChangeCtrl.h"
#include "modes/SurvivalModeSetActive.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using maptest::MapTest;

// Drives the chapter carousel with pointer events, arrow clicks and direct ChangeStage calls, then
// reads back the cards, the arrows and the chapter held by StageManager. Changes share one
// cool-down, so a test calls NoCooldown before each change that must go through and runs a frame
// after it to let the move finish. WinBlack opens further chapters, and a card is left and shown
// again before its new state is checked.
class StageAniCtrlTest : public MapTest {
protected:
    // Only the travel between press and release counts, with no drag events in between. A negative
    // dx asks for the next chapter, a positive one for the previous.
    void Swipe(float dx) {
        engine::PointerEventData data;
        data.position = {500, 300};
        page->Sac->OnPointerDown(data);
        data.position.x += dx;
        page->Sac->OnPointerUp(data);
        engine::Engine::RunFrames(1);  // the zero-length moves complete
    }
    // This is StageManager's chapter, not the card on show. The two differ on the ninth card,
    // which has no chapter row.
    int Current() const { return StageManager::Instance().CurrentChapter()->ChapterID; }
};

TEST_F(StageAniCtrlTest, SwipesPastOneHundredFiftyPixelsChangeChapterOncePerHalfSecond) {
    Open();
    if (IsSkipped()) return;
    StageAniCtrl& sac = *page->Sac;
    ASSERT_EQ(sac.trans.size(), 9u);
    ASSERT_EQ(sac.chaper, 1);
    struct Case {
        int from;
        float dx;
        int to;
    };
    // The two directions have different limits: -150 already moves on from 1 to 2, while going
    // back needs more than 150, so 150 stays at 2 and 151 reaches 1.
    for (const Case& c : {Case{1, -150, 2}, Case{1, -149, 1}, Case{2, 150, 2}, Case{2, 151, 1}}) {
        SCOPED_TRACE(c.dx);
        // The first case ends at 2 and the second starts at 1, so the carousel must be moved; the
        // fourth finds it at 2 already.
        if (sac.chaper != c.from) {
            NoCooldown();
            sac.ChangeStage(c.from);
            engine::Engine::RunFrames(1);
        }
        // ChangeStage above starts the cool-down too, and without this the swipe under test would
        // be dropped.
        NoCooldown();
        Swipe(c.dx);
        EXPECT_EQ(sac.chaper, c.to);
        // Chapters count from 1 and trans from 0, so chapter 2 is trans[1]. The card must be
        // centred even when the swipe was too short.
        EXPECT_TRUE(sac.trans[c.to - 1]->activeSelf());
        EXPECT_EQ(sac.trans[c.to - 1]->transform().localPosition().x, 0);
    }
    // The card on show made its chapter current (chapter 2 has a row, so it becomes current).
    NoCooldown();
    Swipe(-150);
    EXPECT_EQ(Current(), 2);

    // A second swipe inside the half second is dropped; after it the next one goes through.
    NoCooldown();
    // A direct change starts the same cool-down as a swipe, so the swipe one frame later leaves
    // chapter 1 on show.
    sac.ChangeStage(1);
    engine::Engine::RunFrames(1);
    Swipe(-150);
    EXPECT_EQ(sac.chaper, 1);
    engine::Engine::RunFrames(31);
    Swipe(-150);
    EXPECT_EQ(sac.chaper, 2);
}

TEST_F(StageAniCtrlTest, TheNinthCardHasNoNextArrowNoNameAndItsComingSoonCaption) {
    Open();
    if (IsSkipped()) return;
    StageAniCtrl& sac = *page->Sac;
    EXPECT_FALSE(sac.Leftbtn->gameObject()->activeSelf());
    EXPECT_TRUE(sac.RightBtn->gameObject()->activeSelf());
    // The arrows step by one.
    engine::PointerEventData click;
    NoCooldown();
    // The click goes through the event system, so this also covers the arrow's own wiring to the
    // carousel.
    engine::EventSystem::Execute(sac.RightBtn->gameObject(), engine::EventTriggerType::PointerClick, click);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(sac.chaper, 2);
    NoCooldown();
    engine::EventSystem::Execute(sac.Leftbtn->gameObject(), engine::EventTriggerType::PointerClick, click);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(sac.chaper, 1);

    NoCooldown();
    sac.ChangeStage(9);
    engine::Engine::RunFrames(1);
    StageMSChangeCtrl* ninth = sac.Card(9);
    ASSERT_TRUE(ninth && ninth->gameObject()->activeSelf());
    EXPECT_TRUE(sac.Leftbtn->gameObject()->activeSelf());
    EXPECT_FALSE(sac.RightBtn->gameObject()->activeSelf());
    EXPECT_EQ(sac.text_name->text(), "???");
    EXPECT_EQ(ninth->TopText->WordKey, "mp25");
    EXPECT_FALSE(ninth->ComingSoon->activeSelf());
    // No chapter row: the current chapter stays the one shown before.
    EXPECT_EQ(Current(), 1);

    // This win is what turns the caption from mp25 to mp30 and brings up the coming-soon objects.
    WinBlack(200405);
    NoCooldown();
    // Card 8 is shown in between so that the ninth card is entered afresh after the win.
    sac.ChangeStage(8);
    engine::Engine::RunFrames(1);
    NoCooldown();
    sac.ChangeStage(9);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(ninth->TopText->WordKey, "mp30");
    EXPECT_TRUE(ninth->ComingSoon->activeSelf());
    EXPECT_TRUE(ninth->RightComingSoon->activeSelf());
    EXPECT_FALSE(ninth->RightText->gameObject()->activeSelf());
}

TEST_F(StageAniCtrlTest, ALaterEntryOpensAtTheChapterOfTheFirst) {
    Open();
    if (IsSkipped()) return;
    StageAniCtrl& sac = *page->Sac;
    ASSERT_EQ(sac.ChapterNum, 1);
    WinBlack(100105);  // chapter 2 opens
    ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), 2);
    NoCooldown();
    // Now both the newest open chapter and the card on show are 2, so an entry that lands on 1 can
    // have taken it from neither.
    sac.ChangeStage(2);
    engine::Engine::RunFrames(1);
    page->Init(std::nullopt);
    EXPECT_EQ(sac.chaper, 1);
    EXPECT_TRUE(sac.trans[0]->activeSelf());
    EXPECT_FALSE(sac.trans[1]->activeSelf());
    EXPECT_EQ(Current(), 1);
}

TEST_F(StageAniCtrlTest, AnOpenChapterWithoutContentIsLockedUntilItsDownloadEnds) {
    Open();
    if (IsSkipped()) return;
    StageAniCtrl& sac = *page->Sac;
    auto lockView = page->gameObject()->GetComponentInChildren<SurvivalModeSetActive>(true);
    ASSERT_NE(lockView, nullptr);
    // UnLock is the cover over a closed card: it is active while the chapter cannot be played and
    // inactive once it can.
    EXPECT_FALSE(sac.Card(1)->UnLock->activeSelf());
    EXPECT_FALSE(sac.Card(1)->DownLoad->gameObject()->activeSelf());
    EXPECT_TRUE(lockView->StartButton->interactable());

    // Locked: cover, no download button.
    NoCooldown();
    sac.ChangeStage(2);
    engine::Engine::RunFrames(1);
    StageMSChangeCtrl* second = sac.Card(2);
    EXPECT_TRUE(second->UnLock->activeSelf());
    EXPECT_FALSE(second->DownLoad->gameObject()->activeSelf());
    EXPECT_FALSE(lockView->StartButton->interactable());
    EXPECT_TRUE(lockView->RightLock->activeSelf());

    // Open but not downloaded: cover with the download button.
    WinBlack(100105);
    NoCooldown();
    // Leaving for chapter 1 and returning shows the second card again with the win counted.
    sac.ChangeStage(1);
    engine::Engine::RunFrames(1);
    NoCooldown();
    sac.ChangeStage(2);
    engine::Engine::RunFrames(1);
    // The cover stays although the chapter is open; the download button is what tells this state
    // from the locked one.
    EXPECT_TRUE(second->UnLock->activeSelf());
    EXPECT_TRUE(second->DownLoad->gameObject()->activeSelf());
    EXPECT_FALSE(lockView->StartButton->interactable());

    // The chapter's download ends: cover and button go, the attack is open.
    auto chapter = StageManager::Instance().CurrentChapter();
    ASSERT_TRUE(chapter && chapter->_loadCompleteCallback);
    // Calling the stored callback by hand stands for the end of the download. Card and attack
    // button must follow at once, with no frame run and no new entry.
    chapter->_loadCompleteCallback("chapter2");
    EXPECT_FALSE(second->UnLock->activeSelf());
    EXPECT_FALSE(second->DownLoad->gameObject()->activeSelf());
    EXPECT_TRUE(lockView->StartButton->interactable());
    EXPECT_FALSE(lockView->RightLock->activeSelf());
    EXPECT_TRUE(lockView->NeedPower->activeSelf());
}

TEST_F(StageAniCtrlTest, TheChapterSizeIsShownInWholeMegabytes) {
    Open();
    if (IsSkipped()) return;
    StageAniCtrl& sac = *page->Sac;
    NoCooldown();
    sac.ChangeStage(2);
    engine::Engine::RunFrames(1);
    StageMSChangeCtrl* second = sac.Card(2);
    auto& sizes = FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic;
    // Both sizes give 52: 54525952 is exactly 52 * 1048576, and 55574527 is one byte below 53 *
    // 1048576, so the fraction is cut off and not rounded.
    for (const char* bytes : {"54525952", "55574527"}) {
        SCOPED_TRACE(bytes);
        sizes["chapter2"] = bytes;
        second->RefashUI();
        const std::string shown = second->ChapterSize->text();
        // Only the ending is compared, which leaves the label free to put other text before the
        // size.
        EXPECT_EQ(shown.substr(shown.size() - 4), "52mb");
    }
    // A size that is no number leaves the label alone.
    sizes["chapter2"] = "1.5GB";
    second->RefashUI();
    EXPECT_EQ(second->ChapterSize->text().substr(second->ChapterSize->text().size() - 4), "52mb");
}

TEST_F(StageAniCtrlTest, TheBlacklistShortcutNeedsMoreThanTheNextTargetsPower) {
    Open();
    if (IsSkipped()) return;
    StageMSChangeCtrl* first = page->Sac->Card(1);
    first->BlackListObj->SetActive(true);
    const Wexlo::StageLevel* next = StageManager::Instance().GetLastBlackListStage(1);
    ASSERT_NE(next, nullptr);
    auto weapon = StorageManager::Instance().GetWeaponData(UserRoleManager::Instance().userRoleInfo->srvData.primary);
    ASSERT_NE(weapon, nullptr);
    // With the added part at zero, the base value set in each case decides the weapon's power
    // alone.
    weapon->power.SetAdvValue(0);
    struct Case {
        int power;
        bool enters;
    };
    // Power equal to the target's fire is not enough; one point more is.
    for (const Case& c : {Case{static_cast<int>(next->fire), false}, Case{static_cast<int>(next->fire) + 1, true}}) {
        SCOPED_TRACE(c.power);
        weapon->power.SetBaseValue(c.power);
        // The log is made before the card is switched on again, and anew for each case, so it
        // counts just that case's events.
        maptest::EventLog log({UIEventKeyDef::UI_SurvivalModePage_ClickBlackListEvent,
                               UIEventKeyDef::UI_SurvivalModePage_BlackListCtrlEnter});
        // Switching the card off and on makes it run its power check again with the new weapon
        // value.
        first->gameObject()->SetActive(false);
        first->gameObject()->SetActive(true);
        engine::Engine::RunFrames(2);
        // Either both events are heard or neither.
        EXPECT_EQ(log.heard.size(), c.enters ? 2u : 0u);
    }
}

}  // namespace
