#pragma once
// The battle pages' tests: the sample stage 100101 loaded and started (its battle screen, the
// player, the first wave), the player tables open so that the start services charge, and the ways
// to find the pages the battle opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameRoot.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "common/GlobalMiscData.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/rows/T_Player.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "resources/ResManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageManagerInGame.h"

namespace battlepagestest {

class BattlePageTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
        // The battle screen's own assets: its fonts, images and texts.
        namespace fs = std::filesystem;
        for (const auto& folder : fs::directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "content"))
            if (folder.is_directory() && !fs::exists(fs::path(package_) / folder.path().filename()))
                fs::copy(folder.path(), fs::path(package_) / folder.path().filename(), fs::copy_options::recursive);
        OpenPlayerTables();
        GameRoot::Instance()->battleUIPrefab = ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false);
        GlobalMiscData::TutorialPhase(19);
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        PageManager::_inLoadingS = false;
        PVEGameManager::Instance().skills = nullptr;
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        StageTest::TearDown();
    }
    // The stage's scene with its battle started; the frames until its first wave.
    void Battle(const std::string& scene = "Level_1_1") {
        LoadStage(scene);
        for (int i = 0; i < 80 && !PVEUIManager::Instance(); ++i) engine::Engine::Frame();
        ASSERT_NE(PVEUIManager::Instance(), nullptr);
        for (int i = 0; i < 200 && !InGamePage<PageBase>("TaskShowPage") && wantsPage; ++i) engine::Engine::Frame();
    }
    bool wantsPage = true;  // Battle waits for the objectives page
    template <class T>
    static T* InGamePage(const std::string& name) {
        auto& pages = PageManagerInGame::GetInstance()._reusePages;
        auto it = pages.find(name);
        return it == pages.end() || !it->second->page ? nullptr : dynamic_cast<T*>(it->second->page.get());
    }
    template <class T>
    static T* PopUp(const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::FindIncludingInactive(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The player row's energy, and the role's copy of it the pages read.
    static int Energy() { return Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39})->ep(); }
    static void SetEnergy(int ep) {
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player set ep=" + std::to_string(ep)));
        UserRoleManager::Instance().userRoleInfo->srvData.ep = ep;
    }
    static void ClearTrace() {
        engine::Trace::Reset();
        engine::Trace::Capture(true);
    }
    static void Mode(GlobalMiscData::GameMode mode) { GlobalMiscData::Instance()._gameMode = mode; }
    // The stage's scene asked for by the restart, and the page manager ready for the next.
    static std::string TakeScene() {
        std::string scene = SceneRequested();
        PageManager::Instance()._sceneName.clear();
        PageManager::_inLoadingS = false;
        return scene;
    }
    static std::string SceneRequested() {
        const auto& p = PageManager::Instance().GetCurSceneParams();
        const std::string scene = PageManager::Instance().GetCurSceneName();
        if (scene.empty() || !p || p->empty()) return scene;
        const auto* page = std::any_cast<std::string>(&p->front());
        return scene + " on " + (page ? *page : "?");
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
};

}  // namespace battlepagestest
