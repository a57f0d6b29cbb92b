// Chapter 2's walled stage: its rows, its squad of two riflemen, a marksman and a shotgunner whose
// hit chance the stage-wide model sets (0 in the guard time), and the player's grab in the third
// slot, which into the open sky plays the empty head strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/stage/StageFixture.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/melee/Hweapon_grab.h"
#include "data/DAO.h"
#include "data/records/StageRecords.h"
#include "data/records/WeaponRecords.h"

namespace {

class WallStageTest : public stagetest::StageTest {
protected:
    int stageId() const override { return 100204; }
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
    }
    static std::vector<HWeapon*> SoldiersGuns() {
        std::vector<HWeapon*> guns;
        for (const auto& p : Pawn::AlivedPawns()) {
            auto* brain = p ? dynamic_cast<Wexlo::AIBehaviorAgent*>(p->AIAgent()) : nullptr;
            if (brain && !brain->IsPlayer() && brain->MasterWeapon()) guns.push_back(brain->MasterWeapon());
        }
        return guns;
    }
};

TEST_F(WallStageTest, TheRowsReadTheRangeInFeetAndCountFourKillsWithinTheTimeLimit) {
    const auto* stage = Wexlo::DAO<Wexlo::StageLevel>::GetById(100204);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->scene_name, "Level_2_4");
    EXPECT_FLOAT_EQ(stage->distance * 30, 900);  // raised to the next 200: about 1000 ft
    auto rows = Wexlo::DAO<Wexlo::LevelResult>::GetInfosWithSql("select * from LevelResult where level_id = 100204");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    std::sort(rows->begin(), rows->end(), [](const auto& a, const auto& b) { return a.type < b.type; });
    EXPECT_EQ((*rows)[0].type, 1);  // kill all, the win
    EXPECT_EQ((*rows)[0].param2, 4);
    EXPECT_EQ((*rows)[0].ctype, 1);
    EXPECT_EQ((*rows)[1].type, 2);  // the time limit, a condition of the report
    EXPECT_EQ((*rows)[1].param1, 240);
    EXPECT_EQ((*rows)[1].ctype, 0);
}

TEST_F(WallStageTest, TheSquadShootsWithTheStagesHitChanceAndTheGrabStrikesTheEmptyAir) {
    LoadStage("Level_2_4");
    Frames(1.5f);
    std::vector<int> ids;
    for (HWeapon* gun : SoldiersGuns()) ids.push_back(gun->WeaponInfo() ? gun->WeaponInfo()->id : 0);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2001, 2001, 2002, 2003}));
    for (HWeapon* gun : SoldiersGuns()) EXPECT_EQ(gun->_hitPercent, 0) << "the guard time";
    EXPECT_TRUE(Traced("hit percent 0 (guard time)"));
    Frames(3);
    for (HWeapon* gun : SoldiersGuns()) EXPECT_GT(gun->_hitPercent, 0) << "after the guard time";

    ActionController* body = Wexlo::ActorManager::Instance().LocalPlayer();
    ASSERT_NE(body, nullptr);
    auto* player = dynamic_cast<AIPlayer*>(body->AIAgent());
    ASSERT_NE(player, nullptr);
    ASSERT_NE(dynamic_cast<Hweapon_grab*>(player->_weaponManager->ThirdWeapon()), nullptr);
    // The top of the view, over the wall; in cover the body turns only when told to.
    PVECameraController::Instance()->SetBaseCameraRotation(0, 10);
    PVECameraController::Instance()->PreUpdateStandedPlayer(0, 10);
    player->StartFireGrab();
    Frames(0.5f);
    EXPECT_TRUE(Traced("grab meets nothing: empty head strike"));
    Frames(2);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Std);
}

}  // namespace
