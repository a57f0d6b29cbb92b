// The chapters' download handles: one listener of each kind, no second queuing of a download, the
// downloaded-chapter question, and the events of a chapter change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "engine/device/Settings.h"
#include "resources/DownloadMgr.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// A Chapter table with ids 1 to 8 is loaded, and StageManager builds one ChapterItem for each row.
// The tests then go through the manager to queue downloads, read the stored download flags and
// switch chapters. An item's downloader is named like "chapter2", and the flags in Settings use
// the same pattern, so a test marks a chapter as downloaded by setting that key to 1.
class ChapterItemTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Start("CREATE TABLE Chapter (id INTEGER); INSERT INTO Chapter VALUES (1), (2), (3), (4), (5), (6), (7), (8);",
              "CREATE TABLE player (id INTEGER);");
        // The chapter list has to be read from the database before InitChapterDown can build its
        // items from it.
        DBListManager::Instance().Init();
        stages.InitChapterDown();
    }
    StageManager& stages = StageManager::Instance();
};

TEST_F(ChapterItemTest, ADownloadIsQueuedOnceAndEachListenerKindKeepsItsFirst) {
    ASSERT_EQ(stages.ChapterItemDic.size(), 8u);
    auto item = stages.GetChapter(2);
    ASSERT_TRUE(item && item->downloader);
    EXPECT_EQ(item->downloader->AssetName(), "chapter2");
    EXPECT_EQ(stages.GetChapterDownLoad(99), nullptr);

    int queued = 0;
    item->StartDwonLoad([&] { ++queued; });
    item->StartDwonLoad([&] { ++queued; });  // already queued: nothing, not even the callback
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(FrameWork::HotUpdate::DownloadMgr::Instance().DownloadQueue.size(), 1u);
    bool failed = false;
    // Chapter 2 is already queued, so its existing downloader comes back and the callback stays
    // silent; queued is still 1 below.
    EXPECT_EQ(stages.StartChapterForID(2, [&] { ++queued; }, nullptr), item->downloader);
    // An unknown id gives null and reports through the failure callback.
    EXPECT_EQ(stages.StartChapterForID(99, nullptr, [&] { failed = true; }), nullptr);
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(failed);

    std::vector<std::string> heard;
    // The callbacks are named objects because the same one must be handed in again to unregister
    // it.
    ChapterItem::Callback first([&](const std::string& s) { heard.push_back("first " + s); });
    ChapterItem::Callback second([&](const std::string& s) { heard.push_back("second " + s); });
    item->RegistrationDownLoadComplete(first);
    item->RegistrationDownLoadComplete(second);
    item->_downLoadComplate.Raise("chapter2");
    // Removing the first listener frees the slot, so second can now register. Two entries in heard
    // prove both steps: had second been accepted at once, the first raise would have added a
    // third.
    item->UnRegistrationDownLoadComplete(first);
    item->RegistrationDownLoadComplete(second);
    item->_downLoadComplate.Raise("chapter2");
    EXPECT_EQ(heard, (std::vector<std::string>{"first chapter2", "second chapter2"}));
}

TEST_F(ChapterItemTest, OnlyChaptersTwoToSevenCountAsDownloadedContent) {
    EXPECT_TRUE(stages.GetIsChapterDownloaded(1));  // built in
    EXPECT_FALSE(stages.GetIsChapterDownloaded(9));
    // Chapter 8 counts as downloaded by itself, yet lies outside the range the overall question
    // looks at; chapter 7, the upper edge, turns that answer to true.
    engine::Settings::SetInt("chapter8", 1);
    EXPECT_TRUE(stages.GetIsChapterDownloaded(8));
    EXPECT_FALSE(stages.ReturnChapterIsDownload());
    engine::Settings::SetInt("chapter7", 1);
    EXPECT_TRUE(stages.ReturnChapterIsDownload());
}

TEST_F(ChapterItemTest, AChapterChangeSendsTheSixRefreshEventsEvenForAnUnknownChapter) {
    std::vector<std::string> sent;
    const std::vector<std::string> names = {UIEventKeyDef::UI_SurvivalModePage_MasterMissionModeRefreshProgress,
                                            UIEventKeyDef::UI_SurvivalModePage_BlackListRefreshProgress,
                                            UIEventKeyDef::UI_SurvivalModePage_MoDoubleKillIsShow,
                                            UIEventKeyDef::UI_SurvivalModePage_RewardModeIsShow,
                                            UIEventKeyDef::UI_SurvivalModePage_BlackListIsShow,
                                            UIEventKeyDef::UI_SurvivalModePage_DaliyTaskModelIsShow};
    for (const auto& name : names)
        EventDispatcher::RegEvent(name, EventDispatcher::OnEvent([&sent, name](bool, const MaybeOptions&) -> MaybeOptions {
                                      // Each handler records its own name, so the final comparison
                                      // checks the order of the events as well as their number.
                                      sent.push_back(name);
                                      return std::nullopt;
                                  }));
    stages.ChangeCurrentChapter(3);
    ASSERT_NE(stages.CurrentChapter(), nullptr);
    EXPECT_EQ(stages.CurrentChapter()->ChapterID, 3);
    // Dropping what chapter 3 sent leaves only the events of the unknown chapter to compare.
    sent.clear();
    stages.ChangeCurrentChapter(99);
    EXPECT_EQ(stages.CurrentChapter(), nullptr);
    EXPECT_EQ(sent, names);
}

}  // namespace
