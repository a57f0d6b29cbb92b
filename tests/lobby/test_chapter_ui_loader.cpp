// The screen bundles of every reachable chapter before the lobby shows: only downloaded chapters up
// to the newest unlocked one, and one callback once all of them are in.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRoot.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Settings.h"
#include "lobby/ChapterUiLoader.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"

namespace {

class ChapterUiLoaderTest : public ResourcesFixture {
protected:
    void TearDown() override {
        for (int chapter = 2; chapter <= 4; ++chapter)
            engine::Settings::DeleteKey("chapter" + std::to_string(chapter));
        StageManager::Instance()._newestChapterIdUnLocked = 1;
        ResourcesFixture::TearDown();
    }
    // A downloaded chapter: its screen bundle in the content folder and its done flag.
    static void Downloaded(int chapter) {
        const std::string name = "outgame" + std::to_string(chapter);
        WriteZip(Content("ui/" + name), {{name + ".json", R"({"name": ")" + name + R"("})"}});
        engine::Settings::SetInt("chapter" + std::to_string(chapter), 1);
    }
};

TEST_F(ChapterUiLoaderTest, WithNothingToLoadTheCallbackComesAtTheEndOfTheNextFrame) {
    Downloaded(2);  // downloaded, but not unlocked
    int called = 0;
    GameRoot::Instance()->StartCoroutine(ChapterUiLoader::LoadUnlockedChapters([&] { ++called; }, false));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(called, 0);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(FrameWork::ResMgr::Instance().ContainsCache("outgame2"));
}

TEST_F(ChapterUiLoaderTest, TheCallbackComesOnceAfterEveryReachableChapterLoaded) {
    StageManager::Instance()._newestChapterIdUnLocked = 3;
    Downloaded(2);
    Downloaded(3);
    Downloaded(4);  // beyond the newest unlocked chapter
    int called = 0;
    auto& res = FrameWork::ResMgr::Instance();
    GameRoot::Instance()->StartCoroutine(ChapterUiLoader::LoadUnlockedChapters(
        [&] {
            ++called;
            EXPECT_TRUE(res.ContainsCache("outgame2") && res.ContainsCache("outgame3"));
        },
        false));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return called > 0; }, 60));
    engine::Engine::RunFrames(5);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(res.ContainsCache("outgame4"));
}

}  // namespace
