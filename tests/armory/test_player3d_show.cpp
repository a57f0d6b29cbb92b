// The lobby 3D viewer over the sample stage: roots kept per weapon, drags, taps, the timed spin
// and loads that fail or finish too late.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/ItemAutoRotate.h"
#include "armory/Player3DManager.h"
#include "armory/Player3DShow.h"
#include "armory/StorageManager.h"
#include "armory/WeaponModleControler.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/device/DeviceClock.h"
#include "ui/navigation/PageManager.h"

namespace {

using engine::SceneObject;

// 1001 and 1002 have lobby templates; 1003's template is missing.
const char* kConfig_Player3dShow = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 2, 'M24', 1), (1002, 2, 'SVD', 1), (1003, 2, 'Gone', 1);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

class Player3DShowTest : public armorytest::ArmoryTest {
protected:
    // The page manager gets a mask of its own, hidden at the start. The loading tests read its
    // active state and alpha to see when a load blocks the screen and when it lets go.
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_Player3dShow, "CREATE TABLE p (id INTEGER);");
        armorytest::RegisterContent(
            {"ABPath/Prefabs/UI/Widgets/Player3D", "weapon/M24/weapon_M24_UI", "weapon/SVD/weapon_SVD_UI"});
        StorageManager::Instance().Init();
        auto* mask = SceneObject::Create("mask");
        mask->SetActive(false);
        PageManager::Instance()._blackMask = mask->AddComponent<engine::Image>();
    }
    // The object stays inactive until _isWeapon is set, so the viewer starts up already knowing
    // whether it shows a weapon or the player. Adding it to an active object could start it in the
    // wrong mode.
    Player3DShow* Viewer(bool isWeapon) {
        auto* obj = SceneObject::Create("Viewer");
        obj->SetActive(false);
        auto* viewer = obj->AddComponent<Player3DShow>();
        viewer->_isWeapon = isWeapon;
        obj->SetActive(true);
        return viewer;
    }
    // Returns the live map. Indexing an id that is missing adds an empty reference, which reads as
    // false, so the checks for "no root" work on ids never loaded.
    std::map<int, engine::Ref<SceneObject>>& Pool() {
        return StorageManager::Instance().weaponModleController->CurentweaponPoolModel;
    }
    engine::Image* Mask() { return PageManager::Instance()._blackMask.get(); }
};

TEST_F(Player3DShowTest, ShowingAWeaponAgainReusesItsRootAndHidesTheOther) {
    auto* viewer = Viewer(true);
    ASSERT_NE(Player3DManager::Instance().Player3Dobj(), nullptr);
    int shown = 0;
    viewer->ShowWeaponWichCheck(1002, [&] { ++shown; }, false, true, true, false, true);
    // Loads finish in later frames, so the root is not in the pool until some have run.
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(Pool()[1002]);
    // The address is kept to prove below that the same root comes back and not a new copy.
    SceneObject* b = Pool()[1002].get();
    EXPECT_EQ(b->transform().parent()->gameObject()->name(), "Weaponparent");
    viewer->ShowWeaponWichCheck(1001, nullptr, false, true, true, false, true);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(b->activeSelf());

    engine::Templates::Unregister("weapon/SVD/weapon_SVD_UI");  // a second load would fail now
    viewer->ShowWeaponWichCheck(1002, [&] { ++shown; }, true, true, true, false, true);
    EXPECT_EQ(Pool()[1002].get(), b);  // placed at once, no load
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(Pool()[1001]->activeSelf());
    // One callback came from the load and one from the reuse: the quick path must report as well,
    // or a caller waiting for the weapon would hang.
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(Mask()->gameObject()->activeSelf());
    // The special backdrop and collapsed shadows.
    auto* stage = Player3DManager::Instance().Player3Dobj();
    // The last call is the one with true as its third argument. The backdrops are exclusive, and
    // the shadow is hidden by scaling it to zero.
    EXPECT_TRUE(stage->transform().Find("WeaponModel/bg_special")->gameObject()->activeSelf());
    EXPECT_FALSE(stage->transform().Find("WeaponModel/bg_normal")->gameObject()->activeSelf());
    EXPECT_EQ(stage->transform().Find("WeaponModel/shadow")->localScale(), engine::Vector3(0));
}

TEST_F(Player3DShowTest, DragsTurnAWeaponByAQuarterAndThePlayerFully) {
    auto* weapon = Viewer(true);
    weapon->ShowWeaponWichCheck(1001, nullptr, false, true, true, false, true);
    engine::Engine::RunFrames(3);
    // The drag turns the first child of the weapon parent, not the parent itself.
    auto* holder = weapon->_weaponParent->transform().GetChild(0);
    holder->setEulerAngles({0, 90, 0});
    engine::PointerEventData drag;
    drag.delta = {100, 0};
    weapon->OnDrag(drag);
    // A drag of 100 to the right turns the weapon by a quarter of that, 90 - 25 = 65, and the
    // player by all of it, 150 - 100 = 50. The starting angles keep both results above zero, as
    // Euler angles would otherwise wrap.
    EXPECT_NEAR(holder->eulerAngles().y, 65, 1e-3);
    // Dragging also stops the automatic rotation, which would otherwise work against the finger.
    EXPECT_FALSE(weapon->autoRotate->_beRotate);

    auto* player = Viewer(false);
    auto& model = player->_playerModel->transform();
    model.setEulerAngles({0, 150, 0});
    player->OnDrag(drag);
    EXPECT_NEAR(model.eulerAngles().y, 50, 1e-3);
}

TEST_F(Player3DShowTest, TapsCountASeriesWithinAQuarterSecond) {
    auto* viewer = Viewer(true);
    viewer->canClick = true;
    std::vector<int> counts;
    viewer->OnClick = [&](int count) { counts.push_back(count); };
    engine::PointerEventData tap;
    // The gaps are 0.2 s and 0.3 s. The first is within the quarter second and counts on to 2, the
    // second is beyond it and starts again at 1. The device clock measures them, so no frames need
    // to run.
    for (double at : {1000.0, 1000.2, 1000.5}) {
        engine::DeviceClock::Set(at);
        viewer->OnPointerClick(tap);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(Player3DShowTest, TheTimedSpinDoublesAutomaticRotationUntilItsTimeOrTheEvent) {
    auto* table = SceneObject::Create("Turntable")->AddComponent<ItemAutoRotate>();
    table->SetRotate(true, false);
    table->SetWeaponRotate(true);
    engine::Engine::RunSeconds(0.5);
    EXPECT_NEAR(table->transform().eulerAngles().y, 120, 0.5);  // 240 degrees a second
    // The event ends only the doubling. The table goes on at 120 degrees a second, adding 60 in
    // the next half second: 120 + 60 = 180.
    EventDispatcher::SendEvent("ItemAutoRotate");
    engine::Engine::RunSeconds(0.5);
    EXPECT_NEAR(table->transform().eulerAngles().y, 180, 0.5);

    table->SetRotate(false, false);
    table->SetWeaponRotate(true);
    // The spin's own clock starts from zero here, so the time spent in the first half does not
    // count. The limit then has to fall between 23.9 s and 24.1 s.
    table->time = 0;
    engine::Engine::RunSeconds(23.9);
    EXPECT_TRUE(table->WeaponRotate);
    engine::Engine::RunSeconds(0.2);
    EXPECT_FALSE(table->WeaponRotate);
}

TEST_F(Player3DShowTest, AFailedLoadClearsTheMaskAndStillCallsBack) {
    auto* viewer = Viewer(true);
    int called = 0;
    viewer->RefreshWeapon(1003, [&] { ++called; }, 0);
    // The mask is active but fully transparent while the weapon loads. Its alpha must return to 1
    // afterwards, or the next user of the shared mask would get an invisible one.
    EXPECT_TRUE(Mask()->gameObject()->activeSelf());
    EXPECT_EQ(Mask()->color().a, 0);
    engine::Engine::RunFrames(3);
    // The callback reports the end of the load and not its success. A caller that needs the model
    // must look in the pool, which stays empty here.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(Mask()->gameObject()->activeSelf());
    EXPECT_EQ(Mask()->color().a, 1);
    EXPECT_FALSE(Pool()[1003]);
}

TEST_F(Player3DShowTest, ALoadEndingAfterItsViewerRunsNoCallbackButClearsTheMask) {
    // A template that is not built in goes to the bundles, which answer in a later frame.
    auto* gone = Viewer(true);
    int called = 0;
    gone->RefreshWeapon(1003, [&] { ++called; }, 0);
    EXPECT_TRUE(Mask()->gameObject()->activeSelf());
    // Destroyed at once, so the viewer is certainly gone when the load answers in a later frame.
    SceneObject::DestroyImmediate(gone->gameObject());
    engine::Engine::RunFrames(3);
    // The callback may refer to things that went away with the viewer, so it is dropped. The mask
    // belongs to the page manager and lives on, so it still has to be cleared or it would cover
    // the lobby for good.
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Pool()[1003]);
    EXPECT_FALSE(Mask()->gameObject()->activeSelf());
    EXPECT_EQ(Mask()->color().a, 1);
}

}  // namespace
