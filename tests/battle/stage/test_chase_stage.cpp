// The chase stage on the first level: the truck drives to its ride point and parks there hidden,
// waiting for the chase-stage player, who still holds his rifle and is not yet chasing.
#include <gtest/gtest.h>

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
    static AIPlayerChase* Player() {
        ActionController* body = Wexlo::ActorManager::Instance().LocalPlayer();
        return body ? dynamic_cast<AIPlayerChase*>(body->AIAgent()) : nullptr;
    }
};

TEST_F(ChaseStageTest, TheTruckParksHiddenAtItsRidePointForTheChasePlayer) {
    LoadStage("Level_1_1");
    stagetest::CloseObjectivesPage();
    AIPlayerChase* player = Player();
    ASSERT_NE(player, nullptr);
    Frames(4);
    EXPECT_TRUE(Traced("vehicle Truck_01(Clone) parks for the ride at Park"));
    engine::SceneObject* truck = engine::SceneObject::FindIncludingInactive("Truck_01(Clone)");
    ASSERT_NE(truck, nullptr);
    EXPECT_FALSE(truck->activeSelf());
    EXPECT_FALSE(player->IsChasing());
    ASSERT_NE(player->_weaponManager->MasterWeapon(), nullptr);
}

}  // namespace
