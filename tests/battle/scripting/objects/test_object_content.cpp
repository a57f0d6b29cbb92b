// The sample content of the explosives, bombs, targets and scene pieces: each template loads
// without a content error and carries the controller the code looks for.
#include <gtest/gtest.h>

#include <functional>

#include "battle/scripting/objects/BombActionController.h"
#include "battle/scripting/objects/BombController.h"
#include "battle/scripting/objects/BombListener.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/objects/ObjectsFixture.h"
#include "battle/scripting/objects/SceneComponents.h"
#include "battle/scripting/objects/SceneObjects.h"
#include "battle/scripting/objects/ShootablePawns.h"
#include "battle/scripting/objects/TargetController.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Projector.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Loads the sample content and checks that it fits the code that uses it. One test walks a table
// of template paths, instantiates each template and runs a check on the copy, with the log cleared
// beforehand so that a logged line is charged to the right template. The other goes from the data
// rows to the templates, so a renamed prefab shows up from either side. Both need the sample
// opened in SetUp, after the base fixture is ready.
class ObjectContentTest : public objectstest::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        OpenSample();
    }
};

// Looks through the children as well, so a controller may sit below the root of its template.
template <class T>
bool Has(engine::SceneObject* o) {
    return o->GetComponentInChildren<T>(true) != nullptr;
}

TEST_F(ObjectContentTest, EveryTemplateLoadsWithItsController) {
    using Check = std::function<bool(engine::SceneObject*)>;
    // A bare Has asks for the component alone, while a lambda also checks a reference, a count or
    // a second component. Since auto* makes the lambda generic, member templates called on o need
    // the template keyword.
    const std::pair<const char*, Check> templates[] = {
        {"Item/jet", Has<GrenadeController>},
        {"Item/smallJet", Has<GrenadeController>},
        {"Item/PoisonGrenade", Has<PoisonController>},
        {"Item/fire_rocket", Has<RocketController>},
        {"Item/ice_rocket", Has<RocketController>},
        {"Item/light_rocket", Has<RocketController>},
        {"Item/SuperBall", [](auto* o) { return Has<BallController>(o) && Has<BallPawn>(o); }},
        // The ball launcher flies its ball as a rocket.
        {"Item/ball", [](auto* o) { return Has<RocketController>(o) && Has<engine::Rigidbody>(o); }},
        {"Item/Boss_Worm_attack02", Has<BallController>},
        {"Item/Boss_Worm_zadi", Has<BallController>},
        {"Item/Barrel", Has<BarrelController>},
        {"Item/Car", Has<CarController>},
        {"Item/CarFrag", [](auto* o) { return o->template GetComponent<BombController>()->flyBodys.size() == 3; }},
        {"Prefabs/ranger", Has<engine::Projector>},
        {"Prefabs/ranger_enemy", Has<engine::Projector>},
        {"ai/Soldier_01_Bomb",
         [](auto* o) {
             // Being present is not enough: the bomb has to hang in the same hierarchy as the
             // unit, so its topmost transform must be the instantiated object itself.
             auto* bomb = o->template GetComponentInChildren<BombPawnCtrl>();
             return bomb && bomb->transform().root() == &o->transform() && Has<ActionController>(o);
         }},
        {"ai/Target_01", [](auto* o) { return bool(o->template GetComponent<TargetController>()->head); }},
        {"ai/TimedTarget_01", Has<TargetActionController>},
        {"ai/Cage_01", [](auto* o) { return Has<CageActionController>(o) && Has<CageLock>(o); }},
        {"ai/GasBomb_01", [](auto* o) { return bool(o->template GetComponent<BombActionController>()->_skin); }},
        {"Prefabs/Scene/Tree_01",
         [](auto* o) { return Has<TreeActionController>(o) && Has<TreeHit>(o) && Has<TreeTrigger>(o); }},
        {"Prefabs/Scene/Canister_01",
         [](auto* o) { return Has<ShengWuGuanActionController>(o) && bool(o->template GetComponentInChildren<ShengWuGuanTrigger>()->selfEffect); }},
        {"Prefabs/Scene/Rat_01",
         [](auto* o) {
             // The rat sets these two on its walks and rests.
             auto* animator = o->template GetComponent<engine::Animator>();
             // Without an animator the controller stays null and the check fails instead of
             // dereferencing nothing. FindParameter gives a negative index for an unknown name, so
             // a misspelt "Walk" or "Idle" is caught here.
             auto controller = animator ? animator->runtimeAnimatorController() : nullptr;
             return Has<Rat>(o) && controller && controller->FindParameter("Walk") >= 0 &&
                    controller->FindParameter("Idle") >= 0;
         }},
        {"Prefabs/Scene/Spinner_01", Has<Rotate>},
        {"Prefabs/Scene/BunkerFrags_01", [](auto* o) { return o->template GetComponent<BunkerListerner>()->frags.size() == 1; }},
    };
    for (const auto& [path, check] : templates) {
        SCOPED_TRACE(path);
        // Must come before the load, because errors logged while loading count too. Without it, a
        // line from the previous template would fail this one.
        engine::Log::ClearLines();
        auto tpl = engine::Templates::Load(path);
        // A template that can't be loaded ends the whole test, as the steps below need it; a
        // failed check further down lets the loop go on.
        ASSERT_TRUE(tpl);
        engine::SceneObject* obj = engine::Instantiate(tpl);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(check(obj));
        // Read after the check, so the load, the instantiation and the check all have to leave the
        // log empty. The message after << is evaluated on failure alone, so front() is not called
        // on an empty log.
        EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
        // Removed at once, so that the next template doesn't share the scene with this one.
        engine::SceneObject::DestroyImmediate(obj);
    }
    // The clip belongs to no entry of the table, so it is loaded on its own.
    EXPECT_TRUE(engine::Resources::Load<engine::AudioClip>("Audio/Boom"));
}

// The pieces spawned like units have rows that name their templates.
TEST_F(ObjectContentTest, EveryShootablePieceRowNamesItsTemplate) {
    // Row ids with the prefab name as the row stores it, without a folder.
    const std::pair<int, const char*> rows[] = {
        {60, "Soldier_01_Bomb"}, {61, "Target_01"}, {62, "TimedTarget_01"}, {63, "Cage_01"}, {64, "GasBomb_01"}};
    for (const auto& [id, prefab] : rows) {
        SCOPED_TRACE(id);
        const auto* row = Wexlo::DAO<Wexlo::BotBase>::GetById(id);
        // Has to stop the test here, since the next lines read through the row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->szPrefabPath, prefab);
        // The folder is added at load time: row 61 holds "Target_01" and loads "ai/Target_01", the
        // same path the table above checks.
        EXPECT_TRUE(engine::Templates::Load("ai/" + row->szPrefabPath));
    }
}

}  // namespace
