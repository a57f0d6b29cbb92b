#pragma once
// The stage tests: the sample configuration and player over a scratch package holding the stage's
// scene and templates, the sample role, the current stage and an app root with its battle player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/stage/ActorData.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskManager.h"
#include "core/EventDispatcher.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"
#include "services/srvdata/UserRoleSrvData.h"

namespace stagetest {

// A live pawn of the side with a record of 100 hit points carrying the objective tag: an enemy's agent
// is a behaviour agent, any other side's the player's.
inline ActionController* MakeUnit(Wexlo::GROUP_ID side, int tag) {
    auto* obj = engine::SceneObject::Create("Enemy");
    obj->SetActive(false);
    Wexlo::AIAgent* agent = side == Wexlo::GROUP_ID::Enemy
                                ? static_cast<Wexlo::AIAgent*>(obj->AddComponent<Wexlo::AIBehaviorAgent>())
                                : obj->AddComponent<AIPlayer>();
    agent->_groupId = side;
    auto* pawn = obj->AddComponent<ActionController>();
    obj->SetActive(true);
    auto data = std::make_shared<ActorData>();
    data->hp(100);
    data->tag = tag;
    pawn->InitWithData(data);
    return pawn;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class StageTest : public datatest::DataTest {
protected:
    // For a stage the player fights in: the stage's own folders, the weapons' damage curve and the
    // role's rifle.
    void ArmThePlayer() {
        namespace fs = std::filesystem;
        fs::copy(fs::path(LONGSHOT_SOURCE_DIR) / "content" / "ABPath", fs::path(package_) / "ABPath",
                 fs::copy_options::recursive);
        StaticValueManager::Instance().Init();
        StorageManager::Instance().InitWeaponData();
    }
    // The player tables as the sign-in leaves them, so that the services write.
    static void OpenPlayerTables() {
        auto& store = DataStore::Instance();
        ASSERT_TRUE(store.InitPlayerTablesFromText(
            ReadText(std::string(LONGSHOT_BUILT_CONTENT) + "/PlayerTableSchame.txt")));
        store._initialized = true;
    }
    void SetUp() override {
        DataTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path content = fs::path(LONGSHOT_SOURCE_DIR) / "content";
        for (const char* folder : {"scenes", "Characters", "Sound", "ai", "BattlePlayerAnimator", "Materials",
                                   "Prefabs", "weapon", "Effect", "bullet", "SceneCar", "Data"})
            fs::copy(content / folder, fs::path(package_) / folder, fs::copy_options::recursive);
        std::string config;
        for (const auto& entry : fs::directory_iterator(content / "config"))
            if (entry.path().extension() == ".sql") config += ReadText(entry.path().string()) + "\n";
        // The fixture stages, one set for every test: the stage rows are cached for the whole run.
        config += "INSERT INTO StageLevel (id, scene_name, delay, music) VALUES (100199, 'Level_1_1', 0, 0),"
                  " (1020, 'Level_1_1', 0, 0), (1030, 'Level_1_1', 0, 0);";
        Start(config + extraConfig(), ReadText((content / "player" / "player.sql").string()));
        DBListManager::Instance().Init();
        engine::Time::setFrameStep(0.125f);  // exact in binary
        engine::Trace::Capture(true);

        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo = std::make_shared<UserRoleInfo>();
        auto record = UserRoleSrvData::CreateWithPlayerDB();
        ASSERT_TRUE(record);
        roles.userRoleInfo->Init(*record);

        GameRoot* root = GameRoot::Instance();
        ASSERT_NE(root, nullptr);
        root->battlePlayer = ResManager::GetInstance().Load("Characters/Prefabs/Soldier_PVE", false);
        ASSERT_NE(root->battlePlayer, nullptr);
        TaskManager::Instance().Init();  // made afresh for each test, it hooks itself to the stage again
        Wexlo::ActorManager::Instance().Clear();
        ASSERT_TRUE(SectionManager::Instance().SetSubLevelId(stageId()));
    }
    void TearDown() override {
        TaskManager::Instance().Clear();
        PVEGameEvents::ClearEvents();
        UserRoleManager::Instance().userRoleInfo.reset();
        DataTest::TearDown();
    }
    // Objective rows of the test (read live at every build).
    virtual std::string extraConfig() const { return ""; }
    virtual int stageId() const { return 100101; }

    static void LoadStage(const std::string& scene = "Level_1_1") {
        engine::Log::ClearLines();
        engine::SceneManager::LoadScene(scene);
        engine::Engine::Frame();  // the load
        engine::Engine::Frame();  // the scene's objects start
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
        for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line;
    }
    static void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.125f + 0.5f); ++i) engine::Engine::Frame();
    }
    static bool Traced(const std::string& text) { return TracedTimes(text) > 0; }
    static int TracedTimes(const std::string& text) {
        const auto& lines = engine::Trace::Captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

// The objectives page opens with the first wave and holds the game until it is closed: waits up to
// a second of frames for it and taps its close button, as a player would.
inline bool CloseObjectivesPage() {
    const char* close = "BattleUI/BattleUIRoot/TaskShowPage(Clone)/TaskShowUIObj/CloseBtn";
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject* button = engine::SceneObject::Find(close);
        if (button && button->activeInHierarchy()) return engine::EventSystem::Tap(button);
        engine::Engine::Frame();
    }
    return false;
}

}  // namespace stagetest
