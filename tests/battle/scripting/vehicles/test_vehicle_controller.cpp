// The vehicle pawn: its level and hit points from the rows, smoke at half health, bullet-proof
// vehicles, the tank's wreck, the indestructible variant and the single alarm speed-up.
#include "VehicleFixture.h"

#include "battle/scripting/objects/BombActionController.h"
#include "battle/stage/events/LevelCloseUpEventTrigger.h"
#include "engine/core/Templates.h"

namespace {

using vehicletest::VehicleTest;

// Hits go straight to the pawn's OnHit. The shooter is null except in the tests where it matters
// who fired, and row 92 gives a round 100 hit points.
class VehicleControllerTest : public VehicleTest {};

// The level is the increment plus the row's offset, but at least 1, and the hit points are the
// level's base times the health factor with the fraction dropped.
TEST_F(VehicleControllerTest, LevelIsAtLeastOneAndHitPointsTruncate) {
    struct Case {
        // The row and the increment go in, the level and the hit points are expected: row 91 at
        // increment 2 gives 2 + 3 = 5.
        int info, incLevel, level, hp;
    } cases[] = {
        {1, 0, 1, 160},  // 1.5 x 107
        {90, 3, 1, 160},  // 3 - 5 is raised to 1
        {91, 2, 5, 202},  // 1.5 x 135 = 202.5
        {1, 3, 3, 181},  // 1.5 x 121 = 181.5
    };
    for (const auto& c : cases) {
        auto v = Make("Truck");
        Init(v, c.info, c.incLevel);
        EXPECT_EQ(v.pawn->ConfigData()->level, c.level) << c.info << "/" << c.incLevel;
        EXPECT_EQ(v.pawn->ConfigData()->hp(), c.hp) << c.info << "/" << c.incLevel;
        EXPECT_EQ(v.pawn->HitPoint().Value(), c.hp);
        // The list has one entry either way: row 1 names weapon 2001, while the edge rows are
        // inserted without a weapon and give 0.
        EXPECT_EQ(v.pawn->ConfigData()->botWeaponIds, (std::vector<int>{c.info == 1 ? 2001 : 0}));
    }
}

TEST_F(VehicleControllerTest, SmokesOnceAtHalfHealth) {
    // The effect is loaded by its path, so a template has to be registered under that name first.
    engine::Templates::Register("Test/Smoke", {{"name", "Smoke"}});
    auto v = Make("Truck");
    v.pawn->crashEffect = "Test/Smoke";
    Init(v, 92);  // 100 hit points
    // Leaves 60 of 100, still above half, so no smoke may come however long the test waits.
    v.pawn->OnHit(nullptr, 40, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    Run(0.5f);
    EXPECT_FALSE(v.pawn->hurtEffect);  // 0.6 left
    // Now 20 are left. The smoke follows with a delay: it is not there after 0.1 s but is after
    // 0.3 s.
    v.pawn->OnHit(nullptr, 40, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    Run(0.1f);
    EXPECT_FALSE(v.pawn->hurtEffect);
    Run(0.2f);
    ASSERT_TRUE(v.pawn->hurtEffect);
    EXPECT_EQ(v.pawn->hurtEffect->transform().parent(), &v.obj->transform());
    EXPECT_EQ(v.pawn->hurtEffect->transform().localPosition(), engine::Vector3(0, 1, 0));
    // Kept to compare by identity, as a second smoke would be a different object in the same
    // field.
    engine::SceneObject* first = v.pawn->hurtEffect.get();
    v.pawn->OnHit(nullptr, 5, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    Run(0.5f);
    EXPECT_EQ(v.pawn->hurtEffect.get(), first);
    // 100 - 40 - 40 - 5.
    EXPECT_EQ(v.pawn->HitPoint().Value(), 15);
}

TEST_F(VehicleControllerTest, ABulletProofVehicleIgnoresRifleFire) {
    auto shooter = MakeCharacter("Shooter", Wexlo::GROUP_ID::LocalPlayer);
    auto v = Make("Armored");
    v.pawn->canBeShotByBullet = false;
    Init(v, 92);
    // The hit comes from a real shooter and goes to the head, and still none of the 60 is taken
    // off.
    v.pawn->OnHit(shooter.pawn, 60, {}, {}, Wexlo::BodyType::Head, nullptr, false);
    EXPECT_EQ(v.pawn->HitPoint().Value(), 100);
}

TEST_F(VehicleControllerTest, TheTankShowsItsWreckOnlyWhenAnAgentKillsIt) {
    auto shooter = MakeCharacter("Shooter", Wexlo::GROUP_ID::LocalPlayer);
    // The same deadly hit twice, on a new tank each time, with only the shooter differing.
    for (bool withAgent : {true, false}) {
        auto v = Make("T64(Clone)", [](engine::SceneObject* o) {
            for (const char* n : {"Turret", "Body", "Wreck"}) engine::SceneObject::Create(n, o);
        });
        // The living tank's parts, which are hidden together when the wreck takes their place.
        v.pawn->TankObj = {v.obj->transform().Find("Turret")->gameObject(),
                           v.obj->transform().Find("Body")->gameObject()};
        v.pawn->BadTank = v.obj->transform().Find("Wreck")->gameObject();
        // Hidden at the start, so that an active wreck can only come from the kill.
        v.pawn->BadTank->SetActive(false);
        Init(v, 92);
        v.pawn->OnHit(withAgent ? shooter.pawn : nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
        // The tank dies in both runs; without a shooter it merely keeps its usual look.
        EXPECT_TRUE(v.pawn->IsDead());
        EXPECT_EQ(v.pawn->TankObj[0]->activeSelf(), !withAgent) << withAgent;
        EXPECT_EQ(v.pawn->TankObj[1]->activeSelf(), !withAgent);
        EXPECT_EQ(v.pawn->BadTank->activeSelf(), withAgent);
    }
}

// A shot tire bomb hurts even a bullet-proof car, by the car's tire damage, and the one who shot the
// tire is the car's killer (here the tank's wreck shows only for a killer with an agent).
TEST_F(VehicleControllerTest, AShotTireHurtsABulletProofCarAndCreditsItsShooter) {
    auto shooter = MakeCharacter("Shooter", Wexlo::GROUP_ID::LocalPlayer);
    auto v = Make("T64(Clone)", [](engine::SceneObject* o) {
        for (const char* n : {"Turret", "Wreck"}) engine::SceneObject::Create(n, o);
    });
    v.pawn->TankObj = {v.obj->transform().Find("Turret")->gameObject()};
    v.pawn->BadTank = v.obj->transform().Find("Wreck")->gameObject();
    v.pawn->BadTank->SetActive(false);
    v.pawn->canBeShotByBullet = false;
    // The damage each shot tire does to the car. The 1 passed to the tire's own OnHit below is not
    // what the car loses.
    v.pawn->TireBombHit(60);
    Init(v, 92);  // 100 hit points
    auto* tireObj = engine::SceneObject::Create("Tire", v.obj);
    auto* tire = tireObj->AddComponent<BombTire>();
    // The tire reaches the car through this link, which has to be set before it is hit.
    tire->vc = v.pawn;
    tire->OnHit(shooter.pawn, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    // 100 - 60, although the car is closed to bullets.
    EXPECT_EQ(v.pawn->HitPoint().Value(), 40);
    EXPECT_FALSE(v.pawn->BadTank->activeSelf());
    auto* second = engine::SceneObject::Create("Tire2", v.obj)->AddComponent<BombTire>();
    second->vc = v.pawn;
    // Another 60 against the remaining 40 kills the car, and the shooter is passed on with it.
    second->OnHit(shooter.pawn, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_TRUE(v.pawn->IsDead());
    EXPECT_TRUE(v.pawn->BadTank->activeSelf()) << "the tire's shooter killed it";
}

// A row that asks for a close-up gives the vehicle its close-up description.
TEST_F(VehicleControllerTest, ARowWithACloseUpDescribesItsCut) {
    // Row 92 asks for no close-up, so no trigger is added to the vehicle.
    auto plain = Make("Truck");
    Init(plain, 92);
    EXPECT_EQ(plain.obj->GetComponent<LevelCloseUpEventTrigger>(), nullptr);
    // A copy, so the changes below stay out of the shared row that other vehicles are set up from.
    Wexlo::VehicleInfo info = *Wexlo::DAO<Wexlo::VehicleInfo>::GetById(92);
    info.iIsShowCamera = 1;
    info.fShowCameraTime = 2.5f;
    info.szShowCameraText = "tip_tank";
    auto v = Make("Tank");
    // Called directly because Init takes a row id, and the changed row exists only here.
    v.pawn->InitWithData(std::make_shared<ActorData>(), info, 0);
    auto* closeUp = v.obj->GetComponent<LevelCloseUpEventTrigger>();
    ASSERT_NE(closeUp, nullptr);
    // The delay and the text are those set on the row above; the duration, time scale and distance
    // checked below are not set by this test.
    EXPECT_FLOAT_EQ(closeUp->delayTime, 2.5f);
    EXPECT_EQ(closeUp->tipText, "tip_tank");
    EXPECT_TRUE(closeUp->isDisplayTipText);
    EXPECT_FLOAT_EQ(closeUp->cutscenesDuration, 4);
    EXPECT_FLOAT_EQ(closeUp->gameEventTimeScale, 0.5f);
    EXPECT_FLOAT_EQ(closeUp->minDistance, 20);
}

TEST_F(VehicleControllerTest, DeathIsOnceAndLeavesTheAliveListWhole) {
    auto v = Make("Truck");
    Init(v, 92);
    // Spawning already puts the pawn in the alive list, so the call after it must not add a second
    // entry.
    v.pawn->Spawn();
    v.pawn->JoinAlivedPawns();  // the wave's list rule adds it too
    EXPECT_EQ(std::count(Pawn::AlivedPawns().begin(), Pawn::AlivedPawns().end(), engine::Ref<Pawn>(v.pawn)), 1);
    v.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    // Hits a vehicle that is already dead, which must change nothing more.
    v.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_EQ(std::count(Pawn::AlivedPawns().begin(), Pawn::AlivedPawns().end(), engine::Ref<Pawn>(v.pawn)), 0);
    // Outlives the object and turns empty with it. The checks at 11.5 s and 12.5 s enclose the
    // moment of removal.
    engine::Ref<engine::SceneObject> obj(v.obj);
    Run(11.5f);
    EXPECT_TRUE(obj);
    Run(1);
    EXPECT_FALSE(obj);  // the wreck stays 12 s
}

TEST_F(VehicleControllerTest, TheUndeadVariantNeverLosesHitPoints) {
    auto v = Make<Vehicle, VehicleControllerUnDeath>("Train");
    Init(v, 92);
    v.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    // Death is also asked for directly, so both ways to it are covered: losing all hit points and
    // the call itself.
    v.pawn->OnDead();
    EXPECT_EQ(v.pawn->HitPoint().Value(), 100);
    EXPECT_FALSE(v.pawn->IsDead());
}

TEST_F(VehicleControllerTest, TheAlarmSpeedsUpOnceAndNotWhilePaused) {
    auto v = Make("Truck");
    Init(v, 92);  // speed 4, speed-up 3
    // The first point is 100 units away, so the vehicle reaches none during the test.
    Route* route = MakeRoute(2, 100);
    v.mover->MovePath(route);
    v.mover->StartMove();
    auto* nav = v.obj->GetComponent<engine::NavMeshAgent>();
    // The first of two alarms; the hit after it is the second. The speed goes from 4 to 4 x 3 = 12
    // and stays there, where a repeated speed-up would give 36.
    EventDispatcher::SendEvent("OnAttackStart");
    v.pawn->OnHit(nullptr, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_FLOAT_EQ(nav->speed, 12);

    // Built after the event was sent, so the hit is the only alarm this one gets.
    auto w = Make("Truck2");
    Init(w, 92);
    w.mover->MovePath(route);
    w.mover->StartMove();
    // The pause has to come before the hit, since the case is an alarm that finds the vehicle
    // standing.
    w.mover->Pause();
    w.pawn->OnHit(nullptr, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    w.mover->Resume();
    auto* nav2 = w.obj->GetComponent<engine::NavMeshAgent>();
    EXPECT_FLOAT_EQ(nav2->speed, 4);  // the alarm in the pause is not remembered
    EXPECT_FALSE(w.mover->HasSpeedUp());
}

}  // namespace
