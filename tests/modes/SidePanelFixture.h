#pragma once
// The mission map of the booted sample game with 100103 won, for the side-mode panels: their panel
// objects from the map's layout, a recorder for the pop-ups they open, and the traced start requests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/stage/StageManager.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "services/ServiceUtil.h"
#include "engine/core/Time.h"
#include "modes/SurvivalModePage.h"
#include "progression/UserRoleManager.h"
#include "services/srvdata/StageResultSrvData.h"
#include "store/PushgitManager.h"
#include "ui/navigation/NavigationFixture.h"
#include "modes/RecordingPopPage.h"
#include "ui/navigation/PopPageBase.h"

namespace sidepanels {

// A pop-up that notes its name and options.
using RecordingPop = modestest::RecordingPopPage;

// The energy and power pop-ups of the map become recorders, with nothing recorded yet.
inline void RecordMapPopUps() {
    for (const char* name : {"PopTiliPage", "PowerNotEnoughPopPage"})
        engine::Templates::Register(Constant::UIPopPagesPath + name,
                                    {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
    RecordingPop::Opened().clear();
}

class SidePanelTest : public navtest::NavigationTest {
protected:
    // The map with 100103 won; the test is skipped without the sample databases. Tests go on only
    // while Ready().
    void Open() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        RecordMapPopUps();
        BootToMainPage();
        if (HasFatalFailure()) return;
        StageResultSrvData won;
        won.id = 100103;
        won.status = 1;
        StageResult result;
        result.Init(won);
        StageManager::Instance().stageResultDict[100103] = result;
        Pages().GoPage("SurvivalModePage", std::nullopt);
        engine::Engine::RunFrames(40);
        page = dynamic_cast<SurvivalModePage*>(Pages()._reusePages.at("SurvivalModePage")->page.get());
        ASSERT_NE(page, nullptr);
    }
    bool Ready() const { return !IsSkipped() && !HasFatalFailure() && page; }
    template <class T>
    static T* Panel(const engine::Ref<WidgetBase>& field) {
        T* panel = dynamic_cast<T*>(field.get());
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static UserRoleInfo& Role() { return *UserRoleManager::Instance().userRoleInfo; }
    // The player's stored energy (what the start services charge) and the role's with it.
    static void SetEnergy(int ep) {
        auto row = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player,
                                                               {std::string("id"), Role().srvData.id});
        ASSERT_TRUE(row.has_value());
        row->ep(ep);
        DataManager::Instance().handleData(
            {{"ec", 0}, {"em", ""}, {"sync", {{"update", {ServiceUtil::SyncEntry(Constant::tbl_player, *row)}}}}},
            false, false, nullptr, nullptr);
        ASSERT_EQ(Role().srvData.ep, ep);
    }
    // Where the trace stands now, for the *Since reads.
    static size_t Mark() { return engine::Trace::Captured().size(); }
    static bool TracedSince(size_t mark, const std::string& fragment) {
        const auto& lines = engine::Trace::Captured();
        for (size_t i = mark; i < lines.size(); ++i)
            if (lines[i].find(fragment) != std::string::npos) return true;
        return false;
    }
    // Start requests of a service (answered or refused) since the mark.
    static int Starts(const std::string& service, size_t mark = 0) {
        int n = 0;
        const auto& lines = engine::Trace::Captured();
        for (size_t i = mark; i < lines.size(); ++i) n += lines[i].find(" " + service + ".stageStart {") != std::string::npos;
        return n;
    }
    static std::vector<std::string> PopUps() {
        std::vector<std::string> names;
        for (const auto& [name, options] : RecordingPop::Opened()) names.push_back(name);
        return names;
    }
    // Runs frames until `seconds` of game time have passed.
    static void RunSeconds(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) engine::Engine::RunFrames(1);
    }

    SurvivalModePage* page = nullptr;
};

}  // namespace sidepanels
