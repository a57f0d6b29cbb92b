#pragma once
// The built content in the package folder, a fresh data folder, and test pages that note what the
// page manager does to them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "core/Constant.h"
#include "core/Options.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "ui/navigation/PageBase.h"
#include "ui/navigation/PageManager.h"

namespace navtest {

// Counts its calls; returns `saved` when it is left.
class TestPage : public PageBase {
public:
    void OnEnter(const MaybeOptions&) override { ++enters; }
    void Init(const MaybeOptions& options) override { inits.push_back(options); }
    void OnExit() override { ++exits; }
    MaybeOptions GetSaveOptions() override { return saved; }

    int enters = 0;
    int exits = 0;
    std::vector<MaybeOptions> inits;
    MaybeOptions saved;
};

inline const bool testPageRegistered = engine::ComponentRegistry::Register<TestPage>("NavTestPage");

using Names = std::vector<std::string>;

// Trace lines of a category, without time stamps.
inline Names Traced(const std::string& category) {
    Names out;
    for (const auto& l : engine::Trace::Captured()) {
        std::string c = l.substr(9, 8);
        if (c.substr(0, c.find(' ')) == category) out.push_back(l.substr(18));
    }
    return out;
}

// The first value of an option array as an int, or -1.
inline int First(const MaybeOptions& options) {
    if (!options || options->empty()) return -1;
    if (const int* v = std::any_cast<int>(&options->front())) return *v;
    if (const bool* b = std::any_cast<bool>(&options->front())) return *b ? 1 : 0;
    return -1;
}

class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_nav_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        data = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(data));
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Load(std::string(LONGSHOT_BUILT_CONTENT) + "/settings.json");
        engine::Device::SetScreenSize(1920, 1080);
        engine::Log::SetEcho(false);
        engine::Trace::Capture(true);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    static PageManager& Pages() { return PageManager::Instance(); }

    // A page template carrying a TestPage.
    static void RegisterPage(const std::string& name) {
        engine::Templates::Register(
            Constant::UIPagesPath + name,
            {{"components", {{{"type", "RectTransform"}}, {{"type", "NavTestPage"}}}}});
    }
    // The live test page of that name.
    static TestPage* Page(const std::string& name) {
        auto it = Pages()._reusePages.find(name);
        if (it == Pages()._reusePages.end() || !it->second->page) return nullptr;
        return dynamic_cast<TestPage*>(it->second->page.get());
    }
    static std::vector<std::string> Stack() {
        std::vector<std::string> names;
        for (const auto& e : Pages()._pageStack) names.push_back(e->name);
        return names;
    }
    // A lobby root handed over as the lobby scene's own would be, without opening a first page.
    static engine::SceneObject* InLobby() {
        engine::SceneObject* root = engine::SceneObject::Create("MainUIRoot");
        Pages()._isInUIScene = true;
        Pages()._mainUIRoot = root;
        return root;
    }
    static bool WasTraced(const std::string& fragment) {
        for (const auto& l : engine::Trace::Captured())
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The start sequence stopped before the page manager until a lobby root arrives.
    static bool WaitingForTheLobby() {
        return WasTraced("waiting for the lobby root") && !WasTraced("start sequence done");
    }
    // The app root with its start sequence done, or waiting for the lobby (EnterLobbyScene lets it
    // finish), so nothing it starts later meets the test.
    static GameRoot* StartedRoot() {
        GameRoot* root = GameRoot::Instance();
        EXPECT_TRUE(engine::Engine::RunUntil(
            [] { return WasTraced("start sequence done") || WaitingForTheLobby(); }, 60));
        return root;
    }
    // The built lobby scene, run until its first page is up and a waiting start sequence is done.
    static void EnterLobbyScene() {
        engine::SceneManager::LoadScene("UIScene");
        ASSERT_TRUE(engine::Engine::RunUntil(
            [] { return Pages().IsInUIScene() && !Pages()._pageStack.empty() && !WaitingForTheLobby(); },
            20));
    }
    // The built sample databases are there.
    static bool HaveSampleDatabases() {
        return engine::Paths::IsFile(std::string(LONGSHOT_BUILT_CONTENT) + "/DB/data_lock.db");
    }
    // The sample game booted as the program does, up to its main page.
    static void BootToMainPage() {
        engine::SceneManager::LoadScene("Boot");
        ASSERT_TRUE(engine::Engine::RunUntil([] { return Pages().GetCurPageName() == "GameMainPage"; }, 30 * 60));
    }
    std::string data;
};

}  // namespace navtest
