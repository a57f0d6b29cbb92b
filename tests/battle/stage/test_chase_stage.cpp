// The chase stage on the first level: the truck parks hidden at its ride point, the guards' fall
// sends the player along his cover's route, and the boarding there takes him aboard, empties his
// rifle's slot for the truck's gun and starts the escape; the pursuers come after him.
#include <gtest/gtest.h>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/player/AIPlayerChase.h"
#include "battle/stage/StageFixture.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/SceneObject.h"

namespace {

class ChaseStageTest : public stagetest::StageTest {
protected:
    int stageId() const override { return 100105; }
    void SetUp() override {
        StageTest::SetUp();
        ArmThePlayer();
    }
    // Kills every living soldier (the truck is no soldier); answers how many fell.
    static int KillTheSoldiers() {
        int killed = 0;
        for (const auto& ref : Pawn::AlivedPawns()) {
            Pawn* pawn = ref.get();
            if (!pawn || !dynamic_cast<Wexlo::AIBehaviorAgent*>(pawn->AIAgent())) continue;
            pawn->killSelf();
            ++killed;
        }
        return killed;
    }
    static AIPlayerChase* Player() {
        ActionController* body = Wexlo::ActorManager::Instance().LocalPlayer();
        return body ? dynamic_cast<AIPlayerChase*>(body->AIAgent()) : nullptr;
    }
};

TEST_F(ChaseStageTest, TheGuardsFallTheTruckWaitsAndTheBoardingStartsTheEscape) {
    LoadStage("Level_1_1");
    ASSERT_TRUE(stagetest::CloseObjectivesPage());
    AIPlayerChase* player = Player();
    ASSERT_NE(player, nullptr);
    Frames(4);
    EXPECT_TRUE(Traced("vehicle Truck_01(Clone) parks for the ride at Park"));
    engine::SceneObject* truck = engine::SceneObject::FindIncludingInactive("Truck_01(Clone)");
    ASSERT_NE(truck, nullptr);
    EXPECT_FALSE(truck->activeSelf());
    EXPECT_FALSE(player->IsChasing());
    ASSERT_NE(player->_weaponManager->MasterWeapon(), nullptr);

    EXPECT_EQ(KillTheSoldiers(), 2);
    Frames(0.25f);
    EXPECT_TRUE(Traced("run to the ride"));
    for (int i = 0; i < 80 && !player->IsChasing(); ++i) Frames(0.125f);
    EXPECT_TRUE(player->IsChasing());
    EXPECT_TRUE(Traced("escape begins"));
    EXPECT_TRUE(truck->activeSelf());
    EXPECT_EQ(player->_weaponManager->MasterWeapon(), nullptr);  // the truck's gun takes the slot
    Frames(1);
    EXPECT_TRUE(Traced("wave 2 started, 2 units"));
}

}  // namespace
