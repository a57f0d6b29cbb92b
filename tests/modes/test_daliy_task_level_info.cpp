// The target-range panel: the day's countdown armed only by a successful start, and the lent
// weapon's download sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "armory/WeaponData.h"
#include "battle/stage/StageManager.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "data/Localization.h"
#include "modes/DaliyTaskLevelInfo.h"
#include "resources/DownloadMgr.h"
#include "SidePanelFixture.h"

namespace {

using sidepanels::SidePanelTest;

TEST_F(SidePanelTest, OnlyASuccessfulTargetRangeStartArmsTheDayAndTheDayLocksTheStart) {
    Open();
    if (!Ready()) return;
    auto* range = Panel<DaliyTaskLevelInfo>(page->taskLevelInfo);
    ASSERT_NE(range, nullptr);
    range->Register();
    range->Init(std::nullopt);
    auto& stages = StageManager::Instance();
    ASSERT_NE(range->DaliyTextInfo, nullptr);
    EXPECT_EQ(range->DaliyTextInfo->id, 400101);
    EXPECT_EQ(stages.GetTargetRangeTimeState(), TimeState::Complete);  // no countdown yet
    EXPECT_TRUE(range->StartButton->interactable());
    // The cases swap the player id to provoke an error reply, so the real one is kept here to be
    // put back after each press.
    const int pid = Role().srvData.id;

    // starts is the running total over the cases, not a count for each: without energy nothing is
    // sent (0), the error reply still took a request (1), the success makes it 2, and a press
    // during the countdown leaves it at 2. The order of the rows therefore matters.
    const struct {
        const char* name;
        int ep, playerId;
        int starts;
        bool counting;
    } cases[] = {
        {"no energy", 0, pid, 0, false},
        {"an error reply", 3, 987654, 1, false},
        {"a success", 3, pid, 2, true},
        {"during the day", 3, pid, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEnergy(c.ep);
        Role().srvData.id = c.playerId;
        range->AttackBtnClicked();
        // Put back before the checks, so ShowUI runs with the real player again.
        Role().srvData.id = pid;
        EXPECT_EQ(Starts("TargetRangeStartService"), c.starts);
        // The error case must stay out of Update although its request was sent; only the
        // successful reply sets the countdown going.
        EXPECT_EQ(stages.GetTargetRangeTimeState() == TimeState::Update, c.counting);
        range->ShowUI();
        EXPECT_EQ(range->StartButton->interactable(), !c.counting);
    }
    const auto day = stages.GetTargetRangeTime();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->TimeID, Constant::DailyTaskModTimeID);
    // Nearly the whole period must be left; the 5 seconds allow for the time the test itself
    // takes.
    EXPECT_NEAR(day->GetOverTime(), StageManager::TargetRangeSeconds, 5);
    EXPECT_TRUE(WasTraced("TargetRangeStartService.stageStart {id=400101, pid="));
}

TEST_F(SidePanelTest, TheLentWeaponsDownloadShowsItsSizesInMegabytes) {
    Open();
    if (!Ready()) return;
    auto* range = Panel<DaliyTaskLevelInfo>(page->taskLevelInfo);
    ASSERT_NE(range, nullptr);
    range->Init(std::nullopt);
    ASSERT_NE(range->wd, nullptr);
    ASSERT_NE(range->wd->weaponInfo, nullptr);

    // A download at 524 288 of 1 572 864 bytes.
    auto downloader = range->wd->StartWeaponDown();
    ASSERT_NE(downloader, nullptr);
    range->downloader = downloader;
    // A megabyte is 1048576 bytes here, so 1572864 shows as 1.50 and 524288 as 0.50. TotalProgress
    // is set to agree with them: 524288 / 1572864 is one third.
    downloader->totalSize = 1572864;
    downloader->currentSize = 524288;
    downloader->TotalProgress = 1.0f / 3;
    downloader->isAllDownloadComplete = false;
    range->Update();
    EXPECT_EQ(range->CurSize->text(), "0.50/1.50mb");
    EXPECT_NEAR(range->curSlider->value(), 1.0 / 3, 1e-6);
    EXPECT_TRUE(range->downloadBtn->gameObject()->activeSelf());
    // The slider must go back to 0 although the downloader still stands at a third.
    range->Downloading("0");
    EXPECT_EQ(range->curSlider->value(), 0.0f);

    // The entry text of a lent weapon whose content is missing (1009's model is not built in).
    range->wd = WeaponData::GetWeaponDataWithId(1009, 0);
    ASSERT_NE(range->wd->weaponInfo, nullptr);
    // The expectations below hold for missing content, so a weapon that is already downloaded
    // stops the test here.
    ASSERT_FALSE(range->wd->IsWeaponDownloaded());
    std::string key = range->wd->weaponInfo->prefab_name;
    // The size is looked up by the prefab name in lower case. The unsigned char parameter matters
    // because std::tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return std::tolower(ch); });
    FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic[key] = "1572864";
    range->ShowLentWeapon();
    EXPECT_EQ(range->EnterDownloadText->text(), Wexlo::Localization::GetText("download010") + "1.50mb");
    // While the content is missing, the download entry is shown and the fight button is hidden.
    EXPECT_TRUE(range->EnterDownloadBtn->gameObject()->activeSelf());
    EXPECT_FALSE(range->fightBtn->gameObject()->activeSelf());
}

}  // namespace
