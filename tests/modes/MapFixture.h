#pragma once
// The sample game booted to the mission map, with helpers that win stages and record bus events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "modes/SurvivalModePage.h"
#include "ui/navigation/NavigationFixture.h"

namespace maptest {

// Notes the names of the events it hears, in order.
class EventLog {
public:
    explicit EventLog(std::vector<std::string> names) : names_(std::move(names)) {
        for (const std::string& name : names_) {
            handlers_.emplace_back([this, name](bool, const MaybeOptions&) -> MaybeOptions {
                heard.push_back(name);
                return std::nullopt;
            });
            EventDispatcher::RegEvent(name, handlers_.back());
        }
    }
    ~EventLog() {
        for (size_t i = 0; i < names_.size(); ++i) EventDispatcher::UnRegEvent(names_[i], handlers_[i]);
    }
    std::vector<std::string> heard;

private:
    std::vector<std::string> names_;
    std::vector<EventDispatcher::OnEvent> handlers_;
};

// A won main stage, as its result row would make it.
inline void WinStage(int stageLevelId) {
    StageResultSrvData row;
    row.id = stageLevelId;
    row.status = 1;
    StageResult result;
    result.Init(row);
    StageManager::Instance().stageResultDict[stageLevelId] = result;
}

class MapTest : public navtest::NavigationTest {
protected:
    void Open() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        Pages().GoPage("SurvivalModePage", std::nullopt);
        engine::Engine::RunFrames(40);
        page = dynamic_cast<SurvivalModePage*>(Pages()._reusePages.at("SurvivalModePage")->page.get());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->Sac);
    }
    static void Win(int stageLevelId) { WinStage(stageLevelId); }
    // A beaten blacklist stage (also how chapter 2 opens: blacklist stage 100105).
    static void WinBlack(int stageId) {
        auto& stages = StageManager::Instance();
        T_PlayerGveStage won;
        won.Stage_id(stageId);
        won.Count(1);
        if (!stages.BlackList) stages.BlackList.emplace();
        stages.BlackList->push_back(won);
    }
    // The carousel may change chapter again at once.
    void NoCooldown() { page->Sac->ChangeChapterCD = 0; }
    SurvivalModePage* page = nullptr;
};

}  // namespace maptest
