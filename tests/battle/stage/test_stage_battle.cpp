// The sample stage played through: the player walks to its second cover and shoots the five soldiers
// of the two waves; the last kill flies the bullet camera and ends the stage in one win, handed over
// to the end report, which is answered.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <vector>
#include <glm/trigonometric.hpp>

#include "armory/StorageManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "services/StageStartService.h"

namespace {

namespace fs = std::filesystem;

class StageBattleTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        OpenPlayerTables();  // the start and end services write
        StageStartService::Instance().stageStart({{"id", "100101"}, {"pid", "39"}, {"mode", "0"}}, nullptr);
    }
    static AIPlayer* Player() {
        ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
        return pawn ? dynamic_cast<AIPlayer*>(pawn->AIAgent()) : nullptr;
    }
    static ActionController* LivingSoldier() {
        for (const auto& p : Pawn::AlivedPawns())
            if (auto* ac = dynamic_cast<ActionController*>(p.get());
                ac && ac->IsAlived() && ac->AIAgent() && !ac->AIAgent()->IsPlayer())
                return ac;
        return nullptr;
    }
    // The view turned onto the soldier's chest, as a drag would.
    static void AimAt(ActionController* soldier) {
        PVECameraController* camera = PVECameraController::Instance();
        const engine::Vector3 from = camera->Core()->transform().position();
        engine::Transform* chest = soldier->Chest();
        const engine::Vector3 to = chest ? chest->position() : soldier->transform().position() + engine::Vector3(0, 1, 0);
        const engine::Vector3 way = to - from;
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        const float pitch = glm::degrees(std::atan2(way.y, std::sqrt(way.x * way.x + way.z * way.z)));
        camera->SetBaseCameraRotation(yaw, pitch);
        camera->PreUpdateStandedPlayer(yaw, pitch);
    }
    static int Count(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(text) != std::string::npos;
        return n;
    }
    static float TimeOf(const std::string& text) {
        for (const auto& l : engine::Trace::Captured())
            if (l.find(text) != std::string::npos) return std::stof(l);
        return -1;
    }
};

// The bullet camera starts at the muzzle: the rifle is held in the upper half of the body, from the
// feet to the top of the head zone.
TEST_F(StageBattleTest, ThePlayersMuzzleIsHeldInTheUpperHalfOfItsBody) {
    LoadStage();
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    ActionController* body = player->AcOwner();
    HWeapon* rifle = player->_weaponManager->MasterWeapon();
    ASSERT_TRUE(rifle && rifle->_port && body->_head);
    auto* skull = body->_head->GetComponent<engine::SphereCollider>();
    ASSERT_NE(skull, nullptr);
    const float feet = body->transform().position().y;
    const float top = body->_head->transform().position().y + skull->radius;
    const float muzzle = rifle->_port->transform().position().y;
    EXPECT_GT(top - feet, 1.5f) << "a standing body";
    EXPECT_GT(muzzle, feet + (top - feet) / 2);
    EXPECT_LT(muzzle, top);
}

TEST_F(StageBattleTest, ThePlayerShootsTheFiveSoldiersAndTheStageEndsInOneWin) {
    engine::Time::setFrameStep(0.25f);  // half the frames of the fixture's step, still exact in binary
    LoadStage();
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // Every hit kills, so the fight stays short in the sanitized build.
    HWeapon* rifle = player->_weaponManager->MasterWeapon();
    ASSERT_NE(rifle, nullptr);
    rifle->_damage = 1000;
    // From the second cover the soldiers, all on one line ahead of the first, stand clear of each other.
    Frames(0.5f);
    player->GoRightBunker();
    Frames(3);
    ASSERT_EQ(player->CurrentBunker()->gameObject()->name(), "Bunker1");
    bool won = false;
    EventDispatcher::OnEvent verdict([&](bool, const MaybeOptions& o) {
        won = won || (o && !o->empty() && std::any_cast<bool>(o->front()));
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("Battle_Win_Event", verdict);
    std::vector<float> scales;  // the time scales the battle ran at, each change once
    for (int frame = 0; frame < 4 * 60 * 8 && !won; ++frame) {
        if (ActionController* soldier = LivingSoldier()) {
            AimAt(soldier);
            player->StartFire();
        }
        engine::Engine::Frame();
        if (scales.empty() || scales.back() != engine::Time::timeScale()) scales.push_back(engine::Time::timeScale());
    }
    EventDispatcher::UnRegEvent("Battle_Win_Event", verdict);
    const int kills = Count("kill ");
    ASSERT_TRUE(Traced("Battle_Win_Event true")) << "kills traced: " << kills;
    EXPECT_EQ(LivingSoldier(), nullptr);
    EXPECT_TRUE(Traced("objective 1001011 kills 5/5"));
    EXPECT_TRUE(player->AcOwner()->IsAlived());

    // The final kill flew the bullet camera: the world stopped, the victim took its death pose at the
    // impact in slow motion, then the world ran on, and only then did the objectives win.
    EXPECT_EQ(scales, (std::vector<float>{1, 0, 0.3f, 1}));
    EXPECT_TRUE(Traced("final kill: bullet camera from"));
    EXPECT_TRUE(Traced("takes death pose"));
    EXPECT_LE(TimeOf("final kill: impact"), TimeOf("verdict win by objective 1001011"));

    int successes = 0;
    EventDispatcher::OnEvent success([&](bool, const MaybeOptions&) {
        ++successes;
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("Data_Game_Success", success);
    Frames(3);
    EventDispatcher::UnRegEvent("Data_Game_Success", success);

    EXPECT_EQ(Count("Battle_Win_Event true"), 1);
    EXPECT_EQ(Count("Battle_Win_Event false"), 0);
    EXPECT_EQ(Count("hand-over: EndGame(true)"), 1);
    EXPECT_NEAR(TimeOf("hand-over: EndGame(true)") - TimeOf("Battle_Win_Event true"), 1.4f, 0.13f);
    EXPECT_EQ(Count("report sent to StageEndService"), 1);
    EXPECT_TRUE(Traced("report answered"));
    EXPECT_EQ(successes, 1);
}

}  // namespace
