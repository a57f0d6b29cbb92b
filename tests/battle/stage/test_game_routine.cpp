// The sample stage end to end: the scene driver creates and registers the player from the role,
// builds the stage's objectives and turns the objectives' verdict into "Battle_Win_Event".
#include <filesystem>

#include "app/GameRoot.h"
#include "armory/PropInfo.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "resources/ResManager.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/GameRoutine.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskPlayerDead.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "common/GlobalMiscData.h"
#include "battle/stage/StageFixture.h"

namespace {

using stagetest::StageTest;

class GameRoutineTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        EventDispatcher::RegEvent("Battle_Win_Event", engine::Handler::Of(this, &GameRoutineTest::OnVerdict));
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent("Battle_Win_Event", engine::Handler::Of(this, &GameRoutineTest::OnVerdict));
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        StageTest::TearDown();
    }
    MaybeOptions OnVerdict(bool, const MaybeOptions& options) {
        if (options && options->size() == 1) verdicts.push_back(std::any_cast<bool>((*options)[0]));
        return std::nullopt;
    }
    static ActionController* Player() { return Wexlo::ActorManager::Instance().LocalPlayer(); }
    // The player's loadout skills on the sample stage with these items in the two slots.
    EquipSkillList LoadedSkills(int primary, int secondary) {
        auto& role = *UserRoleManager::Instance().userRoleInfo;
        role.srvData.primarySkill = primary;
        role.srvData.secondarySkill = secondary;
        LoadStage();
        ActionController* player = Player();
        if (!player || !player->ConfigData() || !player->ConfigData()->skills) {
            ADD_FAILURE() << "no player loadout";
            return {};
        }
        return *player->ConfigData()->skills;
    }
    // An enemy with the objective tag, alive.
    static ActionController* Enemy(int tag) { return stagetest::MakeUnit(Wexlo::GROUP_ID::Enemy, tag); }
    void KillEnemies(int n, int tag = 0) {
        for (int i = 0; i < n; ++i)
            PVEGameManager::Instance().OnKilled(Player()->AIAgent(), Enemy(tag), 2, engine::Vector3());
    }

    std::vector<bool> verdicts;
};

TEST_F(GameRoutineTest, TheSampleStageStartsWithItsMusicPlayerAndObjectives) {
    LoadStage();
    EXPECT_TRUE(Traced("music Sound/Battle_01"));
    ActionController* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->name(), "Soldier");
    ASSERT_NE(player->ConfigData(), nullptr);
    EXPECT_EQ(player->ConfigData()->hp(), 1000);  // the role's maxHp at level 1
    EXPECT_TRUE(Traced("player Soldier hp 1000 registered LocalPlayer"));
    EXPECT_TRUE(Traced("objective 1001011 type 13 ctype 1"));
    EXPECT_TRUE(Traced("objective 1001012 type 20 ctype 2"));
    EXPECT_TRUE(Traced("GameStart 100101"));
    EXPECT_EQ(TaskManager::Instance().TaskList().size(), 2u);
    EXPECT_TRUE(TaskManager::Instance().GameStarted());
}

TEST_F(GameRoutineTest, TheEquippedItemSkillComesWithTheChargesThePlayerOwns) {
    StorageManager::Instance().consumableDict.Set(3001, std::make_shared<PropInfo>(3001, 4, 1, 4));
    const auto skills = LoadedSkills(3001, 0);  // the focus skill's item
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->skillId, 1);
    EXPECT_EQ(skills[0]->OriginCount, 4);
    EXPECT_FALSE(skills[0]->granted);
    StorageManager::Instance().consumableDict.Remove(3001);
}

TEST_F(GameRoutineTest, TwoEmptyItemSlotsGiveTheFreeFirstSkillOnce) {
    for (int item : {3001, 200003}) StorageManager::Instance().consumableDict.Remove(item);
    const auto skills = LoadedSkills(3001, 200003);  // the medkit's item, none owned either
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->skillId, 1);
    EXPECT_EQ(skills[0]->OriginCount, 3);
    EXPECT_TRUE(skills[0]->granted);
}

TEST_F(GameRoutineTest, ARainyStageStartsThePlayersRainAfterItsDelay) {
    engine::SceneManager::LoadScene("Level_1_1");
    engine::Engine::Frame();  // the load; the driver starts in the next frame
    auto* driver = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
    ASSERT_NE(driver, nullptr);
    driver->_stageWeather = GameRoutine::Weather::Rain;
    driver->DelayRainTime = 1;
    engine::Engine::Frame();
    ActionController* player = Player();
    ASSERT_TRUE(player && player->AIAgent());
    auto* sound = player->gameObject()->AddComponent<CharSndEffect>();
    sound->Rain = engine::SceneObject::Create("Rain", player->gameObject());
    sound->Rain->SetActive(false);
    player->AIAgent()->_sndEffect = sound;
    Frames(0.75f);
    EXPECT_FALSE(sound->Rain->activeSelf());
    Frames(0.5f);
    EXPECT_TRUE(sound->Rain->activeSelf());
}

// Whether a line traced after the first `from` lines holds the text.
bool TracedSince(size_t from, const std::string& text) {
    const auto& lines = engine::Trace::Captured();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return true;
    return false;
}

TEST_F(GameRoutineTest, EachEntryModeBringsThePlayerToTheFirstCoverItsOwnWay) {
    using Mode = GameRoutine::EnterMode;
    struct Case {
        Mode mode;
        const char* line;     // traced on the way to the first cover
        bool atOnce;          // in the frame the stage starts
        bool interfaceShown;  // the battle interface while the entry runs
    } cases[] = {
        {Mode::CROUCH_AT_BUNKER, "enter at Bunker0", true, true},
        {Mode::MOVE_BY_PATH, "enter by path to Bunker0", true, true},
        {Mode::MOVE_AFTER_SHOW, "enter at Bunker0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const size_t from = engine::Trace::Captured().size();
        engine::SceneManager::LoadScene("Level_1_1");
        engine::Engine::Frame();
        auto* driver = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
        ASSERT_NE(driver, nullptr);
        driver->_enterMode = c.mode;
        engine::Engine::Frame();
        EXPECT_EQ(TracedSince(from, c.line), c.atOnce);
        if (auto* ui = PVEUIManager::Instance(); ui && ui->canvas) EXPECT_EQ(ui->canvas->enabled(), c.interfaceShown);
        Frames(3);
        EXPECT_TRUE(TracedSince(from, c.line));
    }
}

TEST_F(GameRoutineTest, ThePlayersBodyTakesTheMasterWeaponsControllerUnlessItHoldsItAlready) {
    engine::AnimatorController::Register(
        "test/OtherBody", nlohmann::json::parse(R"({"layers":[{"name":"Base","states":[{"name":"Idle"}]}]})"));
    ArmThePlayer();
    LoadStage();
    ActionController* player = Player();
    ASSERT_TRUE(player && player->AIAgent() && player->AIAgent()->_weaponManager);
    auto* animator = player->gameObject()->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The driver's own wait ends once the master weapon is out; the sample rifle names the body the
    // player already has, so nothing changed.
    HWeapon* weapon = nullptr;
    for (int i = 0; i < 400 && !weapon; ++i) {
        engine::Engine::Frame();
        weapon = player->AIAgent()->_weaponManager->MasterWeapon();
    }
    ASSERT_NE(weapon, nullptr);
    engine::Engine::Frame();
    EXPECT_FALSE(Traced("player animator "));
    auto* driver = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
    struct Case {
        const char* playerAnimator;  // the weapon's own controller; empty: "Mc_Base_" + the prefab name
        const char* taken;           // the controller's name traced, or none
    } cases[] = {{"test/OtherBody", "OtherBody"}, {"test/OtherBody", nullptr}, {"", "Mc_Base_M24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerAnimator);
        const auto before = animator->runtimeAnimatorController();
        weapon->PlayerAnimator = c.playerAnimator;
        const size_t from = engine::Trace::Captured().size();
        driver->AddPlayerAnimator(player->gameObject(), player);
        engine::Engine::Frame();
        EXPECT_EQ(animator->runtimeAnimatorController() != before, c.taken != nullptr);
        EXPECT_EQ(TracedSince(from, "player animator "), c.taken != nullptr);
        if (c.taken) EXPECT_TRUE(TracedSince(from, std::string("player animator ") + c.taken));
    }
}

TEST_F(GameRoutineTest, FiveTargetKillsWinAfterTheStageDelay) {
    LoadStage();
    KillEnemies(4);
    KillEnemies(1, 7);  // untagged for this stage: not counted
    Frames(2);
    EXPECT_TRUE(verdicts.empty());
    KillEnemies(1);
    engine::Engine::Frame();  // the check decides
    Frames(1.25f);
    EXPECT_TRUE(verdicts.empty()) << "before the stage's 1.5 s";
    Frames(0.5f);
    EXPECT_EQ(verdicts, std::vector<bool>{true});
    Frames(3);
    EXPECT_EQ(verdicts.size(), 1u);
}

TEST_F(GameRoutineTest, APlayerDeathLosesOnceOnThePlayerDeathObjective) {
    LoadStage();
    auto* routine = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
    TaskEventData death;
    death.victim = Player();
    TaskManager::Instance().OnKill(&death);
    KillEnemies(5);  // a win in the same frame: the fail objective is checked first
    Frames(3);
    EXPECT_EQ(verdicts, std::vector<bool>{false});
    ASSERT_NE(routine->FailedTask(), nullptr);
    EXPECT_NE(dynamic_cast<TaskPlayerDead*>(routine->FailedTask().get()), nullptr);
}

TEST_F(GameRoutineTest, ModesAndStagesOutOfTheVerdictSendNone) {
    using Mode = GlobalMiscData::GameMode;
    for (Mode mode : {Mode::PVP, Mode::Challenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GlobalMiscData::Instance()._gameMode = mode;
        LoadStage();
        KillEnemies(5);
        Frames(3);
        EXPECT_TRUE(verdicts.empty());
    }
}

// Stages 1020 and 1030 (the tutorial scene's) stay out of the verdict too.
class OutOfVerdictStageTest : public GameRoutineTest, public ::testing::WithParamInterface<int> {
protected:
    std::string extraConfig() const override {
        const std::string id = std::to_string(GetParam());
        return "INSERT INTO LevelResult (id, level_id, \"desc\", type, param1, param2, ctype) VALUES (" +
               id + "1, " + id + ", 'k', 13, 0, 1, 1);";
    }
    int stageId() const override { return GetParam(); }
};

TEST_P(OutOfVerdictStageTest, NoVerdict) {
    LoadStage();
    KillEnemies(1);
    Frames(2);
    EXPECT_TRUE(PVEGameEvents::Instance().IsGameEnd);  // decided, but nobody takes it
    EXPECT_TRUE(verdicts.empty());
}
INSTANTIATE_TEST_SUITE_P(Stages, OutOfVerdictStageTest, ::testing::Values(1020, 1030));

// A stage that opens on an enter cut-scene creates the player after it, makes it active and offers
// no trial weapon. The player template is stored inactive here, so only that road activates it.
TEST_F(GameRoutineTest, TheTrialWeaponNoticeShowsOnlyWithoutAnEnterCutScene) {
    ArmThePlayer();
    namespace fs = std::filesystem;
    for (const auto& folder : fs::directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "content"))
        if (folder.is_directory() && !fs::exists(fs::path(package_) / folder.path().filename()))
            fs::copy(folder.path(), fs::path(package_) / folder.path().filename(), fs::copy_options::recursive);
    GameRoot* root = GameRoot::Instance();
    root->battleUIPrefab = ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false);
    const engine::AssetPtr soldier = root->battlePlayer;
    ASSERT_NE(engine::AsTemplate(soldier), nullptr);
    auto hidden = std::make_shared<engine::Template>(*engine::AsTemplate(soldier));
    hidden->tree["active"] = false;
    root->battlePlayer = std::make_shared<engine::TemplateAsset>(hidden);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
    for (int cutScene : {0, 7}) {
        SCOPED_TRACE(cutScene);
        auto& role = *UserRoleManager::Instance().userRoleInfo;
        role.ClearTempWeapon();
        ASSERT_NE(role.GetPlayerCurrentWeapon(), nullptr);
        WeaponSrvData trial = role.GetPlayerCurrentWeapon()->props;
        trial.id = 987654;  // the rifle, as a trial the player lacks
        role.DailyMissionRecomandWeapon = std::make_shared<WeaponData>();
        role.DailyMissionRecomandWeapon->Init(trial);
        const size_t from = engine::Trace::Captured().size();
        engine::SceneManager::LoadScene("Level_1_1");
        engine::Engine::Frame();  // the load; the driver starts in the next frame
        auto* driver = engine::SceneObject::Find("Level_1_1")->GetComponent<GameRoutine>();
        ASSERT_NE(driver, nullptr);
        driver->_EnterBattleAnimation = cutScene;  // no cut-scene player here: its end runs at once
        engine::Engine::Frame();
        engine::SceneObject* player = nullptr;  // Find passes over inactive objects
        for (engine::SceneObject* obj : engine::SceneObject::RootObjects())
            if (obj->name() == "Soldier") player = obj;
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->activeSelf(), cutScene != 0);
        EXPECT_EQ(TracedSince(from, "trial weapon offered"), cutScene == 0);
    }
    root->battlePlayer = soldier;
}

}  // namespace
