/*
 * Starts the loads of the chapter screens and reports once, through a counter shared by the
 * completions, when they have ended.
 */
#include "lobby/ChapterUiLoader.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/stage/StageManager.h"
#include "engine/assets/Assets.h"
#include "resources/HUtils.h"
#include "resources/ResMgr.h"

using FrameWork::HotUpdate::HUtils;

engine::Routine ChapterUiLoader::LoadUnlockedChapters(std::function<void()> suc, bool isInGame) {
    co_await engine::WaitEndOfFrame();
    const std::string prefix = std::string("ui/") + (isInGame ? "ingame" : "outgame");
    // Shared with the completions, which may outlive this frame of the routine.
    struct Count {
        int pending = 0;
        int done = 0;
        // Blocks finish until all loads are requested. Without it, a load that completes at once
        // would make done equal pending after the first chapter.
        bool looped = false;
        bool called = false;
    };
    auto count = std::make_shared<Count>();
    auto finish = [count, suc] {
        if (count->called || !count->looped || count->done < count->pending) return;
        count->called = true;
        if (suc) suc();
    };
    auto& res = FrameWork::ResMgr::Instance();
    const int last = StageManager::Instance().GetNewestChapterUnLocked();
    for (int i = 2; i <= last; ++i) {
        // With chapter 4 newest and 3 not downloaded, pending ends at 2, for chapters 2 and 4.
        if (!HUtils::IsDownloaded("chapter" + std::to_string(i))) continue;
        ++count->pending;
        res.LoadAsset(
            prefix + std::to_string(i), std::nullopt,
            [count, finish](const engine::AssetPtr&, const MaybeOptions&) {
                ++count->done;
                finish();
            },
            false);
    }
    count->looped = true;
    if (count->pending > 0) finish();  // the loads may all have ended already
    co_await engine::WaitEndOfFrame();
    // Nothing was requested, so no completion will call finish.
    if (count->pending == 0) finish();
}
