// The debug panel: it opens by key C only under the program setting, its switches act on what
// they remembered, its sliders read percent, and the test scene arms its character.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/debug/CheatManager.h"
#include "battle/stage/debug/SceneManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Input.h"
#include "engine/device/ProgramSettings.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"

namespace {

using battletest::BattleTest;

// The fixture makes a CheatManager with a closed menu object, and the tests work it through key
// presses, frames and direct calls to its button and slider handlers. Closing or disabling
// something makes the panel remember it, and the matching open or enable call acts on that memory.
// The last tests turn to the debug SceneManager, a global class apart from engine::SceneManager,
// which hangs a gun on a character's hand bone once its object is active.
class CheatManagerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto* menu = engine::SceneObject::Create("CheatMenu");
        menu->SetActive(false);
        cheat = engine::SceneObject::Create("Cheat")->AddComponent<CheatManager>();
        cheat->_cheatMenu = menu;
    }
    // The program setting and the static colour scale outlive the fixture's objects, so both are
    // put back for the next test.
    void TearDown() override {
        engine::ProgramSettings::Set("debug_panel", nullptr);
        CheatManager::_colorScale = 1;
        BattleTest::TearDown();
    }
    CheatManager* cheat = nullptr;
};

TEST_F(CheatManagerTest, KeyCOpensThePanelOnlyUnderTheSetting) {
    // The key is handled during the frame, so each press is followed by one; the first comes
    // before the setting exists and must leave the menu closed.
    engine::Input::PressKey(engine::KeyCode::C);
    engine::Engine::Frame();
    EXPECT_FALSE(cheat->_cheatMenu->activeSelf());
    engine::ProgramSettings::Set("debug_panel", 1);
    engine::Input::PressKey(engine::KeyCode::C);
    engine::Engine::Frame();
    EXPECT_TRUE(cheat->_cheatMenu->activeSelf());
    EXPECT_TRUE(cheat->CallMethod("OnClose"));  // the close button, bound by name
    EXPECT_FALSE(cheat->_cheatMenu->activeSelf());
}

TEST_F(CheatManagerTest, SwitchesActOnlyOnWhatTheyRemembered) {
    auto* model = engine::SceneObject::Create("Player3D");
    // With nothing remembered, both open calls must do nothing and leave the model active.
    cheat->OnOpen3DModel();  // nothing closed yet
    cheat->OnOpenBattleCamera();
    EXPECT_TRUE(model->activeSelf());
    cheat->OnClose3DModel();
    EXPECT_FALSE(model->activeSelf());
    cheat->OnOpen3DModel();
    EXPECT_TRUE(model->activeSelf());

    auto* scene = engine::SceneObject::Create("scene_2");
    // The wall is a child of scene_2 and the other collider stands outside it, which shows that
    // the switch is limited to the scene's own objects.
    auto* wall = engine::SceneObject::Create("wall", scene)->AddComponent<engine::BoxCollider>();
    auto* other = engine::SceneObject::Create("elsewhere")->AddComponent<engine::BoxCollider>();
    cheat->OnClickDisableSceneCollider();
    EXPECT_FALSE(wall->enabled());
    EXPECT_TRUE(other->enabled());
    cheat->OnClickEnableSceneCollider();
    EXPECT_TRUE(wall->enabled());
}

TEST_F(CheatManagerTest, SlidersReadPercent) {
    auto* slider = engine::SceneObject::Create("Scale")->AddComponent<engine::Slider>();
    // The maximum is raised first so that 50 lies within the slider's range; 50 percent then
    // becomes a scale of 0.5.
    slider->setMaxValue(100);
    slider->setValue(50);
    cheat->_slider = slider;
    cheat->OnScaleChange();
    EXPECT_FLOAT_EQ(CheatManager::_colorScale, 0.5f);
}

TEST_F(CheatManagerTest, TheTestSceneArmsItsCharacter) {
    // The nesting follows the bones from pelvis to right hand, and the gun is expected on the
    // innermost node, hand_right_node.
    engine::Templates::Register("Test/Body", nlohmann::json::parse(R"({"name": "Body", "children": [
        {"name": "Bip01", "children": [{"name": "Bip01 Pelvis", "children": [{"name": "Bip01 Spine", "children": [
        {"name": "Bip01 Spine1", "children": [{"name": "Bip01 Neck", "children": [{"name": "Bip01 R Clavicle",
        "children": [{"name": "Bip01 R UpperArm", "children": [{"name": "Bip01 R Forearm", "children": [
        {"name": "Bip01 R Hand", "children": [{"name": "hand_right_node"}]}]}]}]}]}]}]}]}]}]})"));
    engine::Templates::Register("Test/Gun", {{"name", "Gun"}});
    auto* obj = engine::SceneObject::Create("TestScene");
    // The object stays inactive until both prefab names are set, because activating it is what
    // builds the character and the gun.
    obj->SetActive(false);
    auto* setup = obj->AddComponent<SceneManager>();
    setup->charactorPrefab = "Test/Body";
    setup->gunPrefab = "Test/Gun";
    obj->SetActive(true);
    ASSERT_NE(setup->Gun(), nullptr);
    EXPECT_EQ(setup->Gun()->transform().parent()->gameObject()->name(), "hand_right_node");
}

class CharacterTestScene : public stagetest::StageTest {};

TEST_F(CharacterTestScene, PutsTheRifleInTheCharactersRightHand) {
    // Here the prefabs and the character's place come from the stored scene, not from templates
    // made in the test.
    LoadStage("Test_Character");
    auto* setup = engine::SceneObject::Find("TestScene")->GetComponent<SceneManager>();
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->Charactor(), nullptr);
    EXPECT_EQ(setup->Charactor()->transform().position(), engine::Vector3(0, 0, 5));
    ASSERT_NE(setup->Gun(), nullptr);
    EXPECT_EQ(setup->Gun()->transform().parent()->gameObject()->name(), "hand_right_node");
}

}  // namespace
