// The sample stage played through: the player in its first cover shoots the five soldiers of the two
// waves, and the last death ends the stage in one win with its report answered.
#include <gtest/gtest.h>

#include <filesystem>

#include "armory/StorageManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "data/StaticValueManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "services/StageStartService.h"

namespace {

namespace fs = std::filesystem;

class StageBattleTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        fs::copy(fs::path(LONGSHOT_SOURCE_DIR) / "content" / "ABPath", fs::path(package_) / "ABPath",
                 fs::copy_options::recursive);
        StaticValueManager::Instance().Init();        // the weapons' damage curve
        StorageManager::Instance().InitWeaponData();  // the role's rifle
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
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

TEST_F(StageBattleTest, ThePlayerShootsTheFiveSoldiersAndTheStageEndsInOneWin) {
    LoadStage();
    AIPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // From the second cover the soldiers, all on one line ahead of the first, stand clear of each other.
    Frames(0.5f);
    player->GoRightBunker();
    Frames(3);
    ASSERT_EQ(player->CurrentBunker()->gameObject()->name(), "Bunker1");
    int kills = 0;
    for (int frame = 0; frame < 8 * 60 * 8 && !Traced("Battle_Win_Event true"); ++frame) {
        if (ActionController* soldier = LivingSoldier()) {
            AimAt(soldier);
            player->StartFire();
        }
        engine::Engine::Frame();
        kills = Count("kill ");
    }
    ASSERT_TRUE(Traced("Battle_Win_Event true")) << "kills traced: " << kills;
    EXPECT_EQ(LivingSoldier(), nullptr);
    EXPECT_TRUE(Traced("objective 1001011 kills 5/5"));
    EXPECT_TRUE(Player()->AcOwner()->IsAlived());
    Frames(3);
    EXPECT_EQ(Count("Battle_Win_Event true"), 1);
    EXPECT_EQ(Count("Battle_Win_Event false"), 0);
}

}  // namespace
