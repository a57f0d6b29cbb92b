// The loot box preview and the weapon preview cell: one box at a time under "Box3D" beside its
// camera, the open button only after the drop, the completion only after the opening, a box without
// a template that still lets the store show its awards, and the cell's fallback icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "armory/ArmoryFixture.h"
#include "armory/Box3Dshow.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPreviewCell.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/device/Paths.h"
#include "resources/ResUtil.h"
#include "store/StoreGetBoxPopPage.h"

namespace {

using engine::SceneObject;

// The tests take a box show through placing, dropping and opening while stepping the engine by
// hand, so that each effect can be checked just before and just after it is due. The fixture
// supplies the scene objects the show works on and counts completions through a listener on a
// shared list. This small configuration serves the preview cell test: one weapon whose icon name
// has no sprite.
const char* kConfig_BoxPreview = R"(
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, icon TEXT, icon_special TEXT);
INSERT INTO Props VALUES (1001, 'weapon_name_1001', 1, 'no_such_icon', '');
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 2, 'weapon_name_1001', 1);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

class BoxPreviewTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_BoxPreview, "CREATE TABLE p (id INTEGER);");
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);  // the sample box and its animators
        // The show is handed no pointer to this object, so the name is what connects the two.
        root = SceneObject::Create("Box3D");
        SceneObject::Create("Camera", root);
        auto* pop = SceneObject::Create("pop");
        show = pop->AddComponent<Box3Dshow>();
        show->_ShowAwardBtn = SceneObject::Create("openBtn", pop);
        // Hidden from the start, so that a visible button can only be the work of the show.
        show->_ShowAwardBtn->SetActive(false);
        StoreGetBoxPopPage::OnPlayComplete.emplace_back(nullptr, [this] { ++completions; });
    }
    void TearDown() override {
        // The list is static and the listener captures this fixture, so it must be emptied before
        // the fixture is gone.
        StoreGetBoxPopPage::OnPlayComplete.clear();
        ArmoryTest::TearDown();
    }
    // A placed box is named "box" whatever its template is called, so this counts boxes of every
    // kind and leaves out the camera.
    int Boxes() const {
        int n = 0;
        for (SceneObject* child : root->transform().children()) n += child->name() == "box";
        return n;
    }
    SceneObject* root = nullptr;
    Box3Dshow* show = nullptr;
    int completions = 0;
};

TEST_F(BoxPreviewTest, ASecondBoxReplacesTheFirstAndTheCameraStays) {
    auto second = armorytest::ContentJson("PVE/BoxPreview/box_lottery");
    second["name"] = "box_other";
    // Both boxes get the same name once placed; the extra child is what tells the second from the
    // first.
    second["children"].push_back({{"name", "marker"}});
    engine::Templates::Register("PVE/BoxPreview/box_other", second);

    show->Init("box_lottery");
    engine::Engine::RunFrames(1);
    show->Init("box_other");
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_NE(root->transform().Find("box/marker"), nullptr);
    EXPECT_NE(root->transform().Find("Camera"), nullptr);
    ASSERT_TRUE(show->_animator);
    EXPECT_FALSE(show->_animator->enabled());  // bound, standing still
}

TEST_F(BoxPreviewTest, TheOpenButtonWaitsForTheDropAndTheAwardsForTheOpening) {
    show->Init("box_lottery");
    show->PlayDown();
    // The two steps bracket the end of the drop: no button at 0.7 seconds, a button by 0.9.
    engine::Engine::RunSeconds(0.7);
    EXPECT_FALSE(show->_ShowAwardBtn->activeSelf());
    engine::Engine::RunSeconds(0.2);
    EXPECT_TRUE(show->_ShowAwardBtn->activeSelf());

    show->PlayOpen();
    ASSERT_TRUE(show->_boxLighting);
    EXPECT_TRUE(show->_boxLighting->gameObject()->activeSelf());
    // No frame has run since PlayOpen, so the recorded state is still that of the drop.
    EXPECT_TRUE(show->stateinfo.IsName("show_down"));
    // Brackets the opening in the same way, between 1.1 and 1.3 seconds, and the count shows that
    // completion is reported once.
    engine::Engine::RunSeconds(1.1);
    EXPECT_EQ(completions, 0);
    engine::Engine::RunSeconds(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(BoxPreviewTest, ABoxWithoutATemplatePlacesNothingButStillOpens) {
    show->Init("no_such_box");
    EXPECT_EQ(Boxes(), 0);
    // No engine step follows either call: with no box to animate, the button and the completion
    // must come at once, or the awards would never be shown.
    show->PlayDown();
    EXPECT_TRUE(show->_ShowAwardBtn->activeSelf());
    show->PlayOpen();
    EXPECT_EQ(completions, 1);
}

TEST_F(BoxPreviewTest, ThePreviewCellShowsTheDefaultIconForAnIconWithoutASprite) {
    auto defaultIcon = std::make_shared<engine::Sprite>("icon_default");
    engine::Resources::Register(Wexlo::ResUtil::DefaultIcon, defaultIcon);
    auto* cell = SceneObject::Create("cell")->AddComponent<WeaponPreviewCell>();
    cell->icon = SceneObject::Create("icon")->AddComponent<engine::Image>();
    cell->lv = SceneObject::Create("lv")->AddComponent<Label>();
    // A refresh before any weapon is set must leave the icon without a sprite, not fall back to
    // the default one.
    cell->RefreshUI();  // nothing to show yet
    EXPECT_EQ(cell->icon->sprite(), nullptr);

    auto weapon = StorageManager::Instance().GetLocalWeaponData(1001);
    ASSERT_NE(weapon, nullptr);
    // std::any keeps the exact type, so the cell has to ask for the same shared pointer type that
    // GetLocalWeaponData returns.
    cell->Refresh(Options{std::any(weapon)});
    EXPECT_EQ(cell->icon->sprite(), defaultIcon);
    EXPECT_EQ(cell->lv->Text(),
              Wexlo::Localization::GetText("info004") + " " + std::to_string(weapon->props.lv));
}

}  // namespace
