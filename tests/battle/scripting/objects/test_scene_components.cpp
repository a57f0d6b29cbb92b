// Small scene components: the rat's walk between its points, the spinner and the damage rule of
// the projectile hit model.
#include <gtest/gtest.h>

#include <vector>

#include "battle/scripting/objects/ObjectsFixture.h"
#include "battle/scripting/objects/SceneComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

class SceneComponentTest : public objectstest::ObjectsTest {
protected:
    // A rat walking fast enough to reach each point within a frame or two of a level without a
    // navigation surface (walkable everywhere).
    static Rat* MakeRat(int points) {
        auto* obj = engine::SceneObject::Create("Rat");
        obj->SetActive(false);
        obj->AddComponent<engine::NavMeshAgent>();
        auto* rat = obj->AddComponent<Rat>();
        rat->speed = 40;
        rat->IdleTime = 1;
        for (int i = 0; i < points; ++i) {
            auto* p = engine::SceneObject::Create("P" + std::to_string(i));
            p->transform().setPosition({static_cast<float>(i) * 2, 0, 0});
            rat->points.emplace_back(p);
        }
        obj->SetActive(true);
        return rat;
    }
};

TEST_F(SceneComponentTest, ARatWalksItsPointsForthAndBackRestingBeforeEachLeg) {
    Rat* rat = MakeRat(3);
    std::vector<int> legs;
    int frames = 0;
    bool wasWalking = false;
    while (legs.size() < 5 && frames++ < 400) {
        engine::Engine::RunFrames(1);
        if (rat->Walking() && !wasWalking) legs.push_back(rat->CurrentIndex());
        wasWalking = rat->Walking();
    }
    EXPECT_EQ(legs, (std::vector<int>{1, 2, 1, 0, 1}));
    // The fifth leg starts where the fourth ended, at the first point.
    EXPECT_LT(engine::SqrMagnitude(rat->transform().position()), 0.05f);
}

TEST_F(SceneComponentTest, ARatWithUnderTwoPointsStaysPut) {
    for (int points : {0, 1}) {
        Rat* rat = MakeRat(points);
        engine::Engine::RunFrames(40);
        EXPECT_FALSE(rat->Walking());
        EXPECT_EQ(rat->CurrentIndex(), 0);
    }
}

TEST_F(SceneComponentTest, ASpinnerTurnsAboutItsChosenAxisOnly) {
    struct Case {
        int direction;
        engine::Vector3 euler;
    };
    for (const Case& c : {Case{0, {45, 0, 0}}, Case{1, {0, 45, 0}}, Case{2, {0, 0, 45}}, Case{3, {0, 0, 0}}}) {
        SCOPED_TRACE(c.direction);
        auto* obj = engine::SceneObject::Create("Spinner");
        obj->SetActive(false);
        auto* spin = obj->AddComponent<Rotate>();
        spin->rotateSpeed = 90;
        spin->rotateDirection = c.direction;
        obj->SetActive(true);
        engine::Engine::RunFrames(4);  // half a second
        const engine::Vector3 e = obj->transform().localEulerAngles();
        EXPECT_LT(engine::SqrMagnitude(e - c.euler), 1e-3f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST_F(SceneComponentTest, TheReadDamageIsAttackLessDefenceTruncated) {
    auto* attacker = engine::SceneObject::Create("Shot")->AddComponent<HAttakcer>();
    attacker->_attackPoint.Init(0, 100, 0, 57.9f);
    HDefender defender;
    defender._defensePoint.Init(0, 100, 0, 20);
    EXPECT_EQ(AttackUnits::GetReadDamage(*attacker, defender), 37);
}

}  // namespace
