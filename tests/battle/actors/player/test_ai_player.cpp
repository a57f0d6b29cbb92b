// The player's agent in the sample stage: the entry at the first cover, hits after the guard time,
// one death with one loss, and the boss stages' last hit point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "armory/StorageManager.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskPlayerDead.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "ui/audio/UIAudioManager.h"
#include "engine/media/AudioSource.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HWeaponBase.h"
#include "engine/animation/Animator.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/crosshairs/ReloadIndicator.h"
#include "resources/ResManager.h"
#include "data/StaticValueManager.h"
#include "engine/core/Time.h"
#include "nlohmann/json.hpp"

namespace {

namespace fs = std::filesystem;

class AIPlayerStageTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
    }
    // The stage's level as a boss stage.
    void MakeBossStage() {
        const fs::path path = fs::path(package_) / "ABPath" / "Stage" / "100101" / "LevelConfig.json";
        nlohmann::json level = nlohmann::json::parse(stagetest::ReadText(path.string()));
        level["components"][0]["fields"]["bossMode"] = 1;
        std::ofstream(path) << level.dump();
    }
    static ActionController* LocalPawn() { return Wexlo::ActorManager::Instance().LocalPlayer(); }
    static AIPlayer* Player() { return LocalPawn() ? dynamic_cast<AIPlayer*>(LocalPawn()->AIAgent()) : nullptr; }
    static ActionController* Enemy() {
        for (const auto& p : ::Pawn::AlivedPawns())
            if (auto* ac = dynamic_cast<ActionController*>(p.get()); ac && ac != LocalPawn() && ac->IsAlived()) return ac;
        return nullptr;
    }
    static void Hit(float damage) {
        Player()->OnHit(Enemy(), damage, {0, 0, 0}, {0, 0, -1}, Wexlo::BodyType::Chest, nullptr, false,
                        StrikeType::None, 0, false);
    }
    // The stage with the sample battle screen over it.
    void LoadStageWithScreen() {
        for (const auto& folder : fs::directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "content"))
            if (folder.is_directory() && !fs::exists(fs::path(package_) / folder.path().filename()))
                fs::copy(folder.path(), fs::path(package_) / folder.path().filename(), fs::copy_options::recursive);
        GameRoot::Instance()->battleUIPrefab = ResManager::GetInstance().Load("Prefabs/Pve/BattleUI_PVE", false);
        LoadStage();
        Frames(0.5f);
    }
    static int Count(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(text) != std::string::npos;
        return n;
    }
};

// With the battle screen: a reload or a bolt cycle puts the reload indicator up, and the bolt cycles
// the rifle itself.
TEST_F(AIPlayerStageTest, AReloadOrABoltCycleShowsTheReloadIndicator) {
    LoadStageWithScreen();
    ASSERT_NE(Player(), nullptr);
    PVEUIManager* ui = PVEUIManager::Instance();
    ASSERT_TRUE(ui && ui->crosshairMng);
    ReloadIndicator* indicator = ui->crosshairMng->reloadIndicator.get();
    ASSERT_NE(indicator, nullptr);
    HWeapon* rifle = Player()->_weaponManager->MasterWeapon();
    ASSERT_NE(rifle, nullptr);
    for (bool bolt : {false, true}) {
        SCOPED_TRACE(bolt ? "bolt" : "reload");
        ui->crosshairMng->HideReloadIndicator();
        indicator->gameObject()->SetActive(false);
        if (bolt) Player()->OnBoltStart(rifle);
        else Player()->OnReloadStart(rifle);
        EXPECT_TRUE(indicator->gameObject()->activeSelf());
        EXPECT_TRUE(indicator->showReloadIndicator);
    }
    // The bolt also works the rifle's own animator, at the arms' speed.
    auto* gun = dynamic_cast<HWeaponBase*>(rifle);
    ASSERT_TRUE(gun && gun->_WeaponAniator);
    const auto& requests = gun->_WeaponAniator->requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().kind, "CrossFadeInFixedTime");
    EXPECT_EQ(requests.back().name, "Base.Plug");
    EXPECT_FALSE(requests.back().miss);
    EXPECT_TRUE(gun->_WeaponAniator->GetCurrentAnimatorStateInfo(0).IsName("Base.Plug"));
    EXPECT_FLOAT_EQ(gun->_WeaponAniator->speed(), 3 / rifle->FireDelay());
}

// A finished switch to the scoped rifle takes the scope as the current crosshair and puts the reload
// indicator away; a switch while standing hides every crosshair.
TEST_F(AIPlayerStageTest, AWeaponSwitchMatchesTheCrosshairToTheRifle) {
    LoadStageWithScreen();
    ASSERT_NE(Player(), nullptr);
    CrosshairManager* crosshairs = PVEUIManager::Instance()->crosshairMng.get();
    ASSERT_TRUE(crosshairs && crosshairs->reloadIndicator && crosshairs->defaultCrosshair);
    HWeapon* rifle = Player()->_weaponManager->MasterWeapon();
    ASSERT_TRUE(rifle && rifle->IsSnipeGun() && !rifle->IsReloading());
    crosshairs->ShowReloadIndicator(rifle);
    crosshairs->currCrosshair = nullptr;
    Player()->OnSwitchWeaponEnd(true);
    EXPECT_FALSE(crosshairs->reloadIndicator->showReloadIndicator);
    EXPECT_EQ(crosshairs->currCrosshair.get(), crosshairs->GetCrosshair(CrosshairType::SnipeAim));

    ASSERT_TRUE(Player()->IsStanded());
    crosshairs->ShowReloadIndicator(rifle);
    crosshairs->defaultCrosshair->Enable(true);
    Player()->OnSwitchWeapon();
    EXPECT_FALSE(crosshairs->reloadIndicator->showReloadIndicator);
    EXPECT_FALSE(crosshairs->defaultCrosshair->IsEnable());
}

// Leaving the stand with a weapon that has no scope brings the default crosshair back off and the
// player down from the stand; a scoped rifle keeps both.
TEST_F(AIPlayerStageTest, LeavingTheStandWithAnUnscopedWeaponTakesTheDefaultCrosshairDown) {
    LoadStageWithScreen();
    ASSERT_NE(Player(), nullptr);
    CrosshairManager* crosshairs = PVEUIManager::Instance()->crosshairMng.get();
    ASSERT_TRUE(crosshairs && crosshairs->defaultCrosshair);
    HWeapon* rifle = Player()->_weaponManager->MasterWeapon();
    ASSERT_NE(rifle, nullptr);
    crosshairs->HideReloadIndicator();
    for (int type : {2, 4}) {  // the scoped rifle, then a machine gun
        SCOPED_TRACE(type);
        rifle->_type = type;
        Player()->StateMech().SetNextState(AI_STATE::Std, true);
        Frames(1);
        ASSERT_TRUE(Player()->IsStanded());
        crosshairs->defaultCrosshair->Enable(true);
        Player()->StateMech().SetNextState(AI_STATE::Hiding, false);
        Frames(0.1f);
        EXPECT_EQ(crosshairs->defaultCrosshair->IsEnable(), type == 2);
        EXPECT_EQ(Player()->IsStanded(), type == 2);
    }
}

TEST_F(AIPlayerStageTest, TheEntryTakesTheFirstCoverAndHitsCountAfterTheGuardTime) {
    LoadStage();
    Frames(0.5f);
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    Bunker* bunker0 = engine::SceneObject::Find("Bunker0")->GetComponent<Bunker>();
    EXPECT_EQ(player->CurrentBunker(), bunker0);
    EXPECT_EQ(LocalPawn()->transform().position(), bunker0->GetCoverPosition());
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Std);
    EXPECT_TRUE(player->IsStanded());
    EXPECT_TRUE(Traced("player takes Bunker0"));
    ASSERT_NE(player->_weaponManager->MasterWeapon(), nullptr);
    // The camera took the cover's limits: a turn far right stops at its 45 degrees.
    PVECameraController::Instance()->SetBaseCameraRotation(80, 0);
    EXPECT_FLOAT_EQ(PVECameraController::Instance()->BaseRotation().x, 45);

    const float hp = LocalPawn()->HitPoint().Value();
    ASSERT_NE(Enemy(), nullptr);
    Hit(37.9f);  // within the stage's 3 s guard time
    EXPECT_FLOAT_EQ(LocalPawn()->HitPoint().Value(), hp);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Std);

    Frames(3);
    const float before = LocalPawn()->HitPoint().Value();  // the soldiers may have hit meanwhile
    Hit(37.9f);
    EXPECT_FLOAT_EQ(LocalPawn()->HitPoint().Value(), before - 37);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Hit);
    EXPECT_TRUE(Traced("player hit -37 hp " + std::to_string(static_cast<int>(before) - 37)));
}

TEST_F(AIPlayerStageTest, TheDeathEndsInExactlyOneLoss) {
    LoadStage();
    Frames(3.5f);
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    Hit(LocalPawn()->HitPoint().Value() + 10);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Dead);
    EXPECT_TRUE(player->StateMech().LockState);
    // Later hits and a scripted kill find the player dead already.
    Hit(50);
    LocalPawn()->OnHit(1000.0f);
    Frames(2);
    EXPECT_EQ(Count("Battle_Win_Event false"), 1);
    EXPECT_EQ(Count("player dead"), 1);
    EXPECT_FALSE(Traced("objective 1001011 kills"));  // the player's death is no target kill
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Dead);
}

TEST_F(AIPlayerStageTest, OnABossStageALethalHitLeavesOneHitPoint) {
    MakeBossStage();
    LoadStage();
    Frames(3.5f);
    ASSERT_EQ(TaskLevel::Instance()->bossMode, BossMode::First);
    Hit(LocalPawn()->HitPoint().Value() + 10);
    EXPECT_FLOAT_EQ(LocalPawn()->HitPoint().Value(), 1);
    EXPECT_NE(Player()->StateMech().CurrentState(), AI_STATE::Dead);
    EXPECT_FALSE(Traced("player dead"));
}

TEST_F(AIPlayerStageTest, TheHeadFinisherTimesItsCallbacksFromItsClip) {
    LoadStage();
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    float attackAt = -1, succAt = -1;
    const float start = engine::Time::time();
    // "skill_02_01" lasts 2 s and the head finisher leads by 0.5 s.
    player->RiotAttckHead([&] { attackAt = engine::Time::time() - start; },
                          [&] { succAt = engine::Time::time() - start; }, 0);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::RiotAttckHead);
    Frames(3);
    EXPECT_FLOAT_EQ(attackAt, 1.5f);
    EXPECT_NEAR(succAt, 2.2f, 0.125f);  // the first frame at or past 2.2 s
}

// Moving on to the next cover: only a challenge battle calls out the "go" voice.
TEST_F(AIPlayerStageTest, MovingOnCallsTheGoVoiceOnlyInAChallenge) {
    LoadStage();
    Frames(0.5f);
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    auto* sound = player->gameObject()->AddComponent<CharSndEffect>();
    sound->winGo = std::make_shared<engine::AudioClip>("go");
    player->_sndEffect = sound;
    UIAudioManager::Instance().BeEnabled(true);
    for (const auto mode : {GlobalMiscData::GameMode::NONE, GlobalMiscData::GameMode::Challenge}) {
        GlobalMiscData::Instance()._gameMode = mode;
        const size_t from = engine::AudioSource::Records().size();
        player->OnNotifyMove();
        bool went = false;
        const auto& records = engine::AudioSource::Records();
        for (size_t i = from; i < records.size(); ++i) went |= records[i].clip == "go";
        EXPECT_EQ(went, mode == GlobalMiscData::GameMode::Challenge) << static_cast<int>(mode);
    }
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
}

}  // namespace
