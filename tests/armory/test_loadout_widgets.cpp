// The loadout slot widget and the item replace pop-up: the empty secondary slot and its gate, the
// primary slot's upgrade gate, and an item placed into the second item slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "armory/ArmoryFixture.h"
#include "armory/ReplacePage.h"
#include "armory/StorageManager.h"
#include "armory/WeaponWidget.h"
#include "battle/stage/StageManager.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using engine::SceneObject;

// Stores a won result for one stage level, replacing an earlier one. The tests call it between two
// identical clicks, so the win is the only thing that can open the gate.
void Win(int stageLevelId) {
    StageResult result;
    result.srvData.id = stageLevelId;
    result.srvData.status = 1;
    StageManager::Instance().stageResultDict[stageLevelId] = result;
}

// WeaponStar stays empty but has to exist for queries on it. The weapon appears under the same id
// 1001 in both WeaponInfo and Props.
const char* kConfig_LoadoutWidgets = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 2, 'weapon_name_1001', 1);
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, icon TEXT);
INSERT INTO Props VALUES (1001, 'weapon_name_1001', 1, 'gun1001');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

class WeaponWidgetTest : public armorytest::ArmoryTest {
protected:
    // The order matters: the databases must be open before StorageManager builds its weapon data
    // from them, and the role must be in place before a widget asks which weapon is in its slot.
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_LoadoutWidgets,
             armorytest::kPlayerWeaponTable +
                 "INSERT INTO player_weapon (id, player_id, weapon_id, star, level, equiped) "
                 "VALUES (7, 39, 1001, 1, 4, 1);");
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitWeaponData();
        auto role = std::make_shared<UserRoleInfo>();
        // This 7 is the id of the player_weapon row, not the weapon id 1001. No secondary is set,
        // which leaves that slot empty for the first test.
        role->srvData.primary = 7;
        UserRoleManager::Instance().userRoleInfo = role;
        armorytest::EnterTestLobby();
        // The registered test pages record the options they are shown with, which is what Shown
        // reads back.
        armorytest::RegisterTestPages({"SelectWeaponPage", "WeaponInfoPage"});
    }
    void TearDown() override {
        // UserRoleManager is a singleton and outlives the test, so the role is dropped here to
        // keep it from the next one.
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    // Builds a slot with just the parts these tests look at. They must be in place before Init,
    // which already fills the labels and chooses between the hint and the weapon.
    WeaponWidget* Widget(WeaponPosType slot) {
        auto* obj = SceneObject::Create("slot");
        auto* widget = obj->AddComponent<WeaponWidget>();
        widget->noWeaponTip = SceneObject::Create("tip", obj);
        widget->weaponObj = SceneObject::Create("weapon", obj);
        widget->weaponFireLabel = SceneObject::Create("fire", obj)->AddComponent<Label>();
        widget->weaponLvLabel = SceneObject::Create("lv", obj)->AddComponent<Label>();
        widget->Init(Options{std::any(0), std::any(slot)});
        return widget;
    }
    // The options the page was last shown with; none when it was not opened.
    static MaybeOptions Shown(const std::string& page) {
        // Opening a page takes effect over the following frames, so they have to run before the
        // current page is read.
        engine::Engine::RunFrames(2);
        auto& pages = PageManager::Instance();
        if (pages.GetCurPageName() != page) return std::nullopt;
        // The cast gives null for a page of another kind. That, like a page never shown, ends as
        // no options rather than a crash.
        auto* test = dynamic_cast<navtest::TestPage*>(pages.CurActivePage());
        return test && !test->inits.empty() ? test->inits.back() : std::nullopt;
    }
    // The expected power label: the localized caption, then the value in white rich text. The
    // markup has to match character for character.
    static std::string Power(const std::string& value) {
        return Wexlo::Localization::GetText("info017") + " <color=#FFFFFFFF>" + value + "</color>";
    }
};

TEST_F(WeaponWidgetTest, AnEmptySecondarySlotShowsItsHintAndLeadsToTheChoiceOnceUnlocked) {
    auto* widget = Widget(WeaponPosType::Secondary);
    EXPECT_TRUE(widget->noWeaponTip->activeSelf());
    EXPECT_FALSE(widget->weaponObj->activeSelf());
    EXPECT_EQ(widget->weaponFireLabel->Text(), Power("0"));

    // Clicked before the win, the slot must open nothing. Stage level 11040 is the gate for the
    // secondary slot.
    widget->ItemClicked();
    EXPECT_FALSE(Shown("SelectWeaponPage"));
    Win(11040);
    widget->ItemClicked();
    const auto options = Shown("SelectWeaponPage");
    // This has to be an assertion that stops the test, because the lines below index into the
    // options.
    ASSERT_TRUE(options && options->size() == 2);
    EXPECT_EQ(std::any_cast<int>((*options)[0]), 0);
    EXPECT_EQ(std::any_cast<WeaponPosType>((*options)[1]), WeaponPosType::Secondary);
}

TEST_F(WeaponWidgetTest, ThePrimarySlotShowsItsWeaponAndOpensItOnceUpgradesAreUnlocked) {
    auto* widget = Widget(WeaponPosType::Primary);
    EXPECT_FALSE(widget->noWeaponTip->activeSelf());
    EXPECT_TRUE(widget->weaponObj->activeSelf());
    EXPECT_EQ(widget->weaponLvLabel->Text(), Wexlo::Localization::GetText("info004") + " 4");
    // The expected power is read from the widget's own record, so this checks the source and
    // format of the label and not how the power is calculated.
    EXPECT_EQ(widget->weaponFireLabel->Text(), Power(std::to_string(widget->_weaponData->power.Value())));

    widget->ItemClicked();
    EXPECT_FALSE(Shown("WeaponInfoPage"));
    // Upgrades wait for stage level 11020, a different gate from the secondary slot's 11040.
    Win(11020);
    widget->ItemClicked();
    const auto options = Shown("WeaponInfoPage");
    ASSERT_TRUE(options && options->size() == 2);
    // The page receives the id of the owned row, 7. Passing the weapon id 1001 would not say which
    // owned copy is meant.
    EXPECT_EQ(std::any_cast<int>((*options)[0]), 7);
    EXPECT_FALSE(std::any_cast<bool>((*options)[1]));
}

// 3001 (the sample's, three held) in no slot, 3003 in the first item slot, the second empty.
const char* kItems = R"(
UPDATE player_force SET primaryskill = 3003, secondaryskill = 0 WHERE player_id = 39;
INSERT INTO player_consumable (player_id, prop_id, count, equiped, equiped_count) VALUES (39, 3003, 5, 1, 1);
)";

class ReplacePageTest : public servicetest::ServiceTest {};

TEST_F(ReplacePageTest, TheRightButtonPutsTheItemIntoTheSecondSlotAndShowsItThere) {
    StartServices("CREATE TABLE Props (id INTEGER, type INTEGER, icon TEXT);"
                  "INSERT INTO Props VALUES (3001, 3, 'kit'), (3003, 3, 'grenade');",
                  kItems);
    auto& roles = UserRoleManager::Instance();
    // The role in memory must agree with the player_force row that kItems changes, so the first
    // slot is set in both places.
    roles.userRoleInfo->srvData.primarySkill = 3003;
    roles.InitPlayerModuleStatus();  // the role follows its table
    auto kit = std::make_shared<engine::Sprite>("kit"), grenade = std::make_shared<engine::Sprite>("grenade");
    // The registered path is the fixed folder plus the icon column of the Props row: 'kit' becomes
    // "Textures/Item/kit".
    engine::Resources::Register("Textures/Item/kit", kit);
    engine::Resources::Register("Textures/Item/grenade", grenade);
    armorytest::EnterTestLobby();
    // The prefab must be registered before PopPage asks for it. The cast below gives null if the
    // page could not be made, hence the assertion.
    armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/ReplacePage"});

    auto* page = dynamic_cast<ReplacePage*>(PageManager::Instance().PopPage("ReplacePage", Options{3001, 1}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_leftBtnImage->sprite(), grenade);
    EXPECT_EQ(page->_rightBtnImage->sprite(), nullptr);  // an empty slot shows nothing

    // The right button stands for the second slot. The click has to change the role and redraw the
    // page at once, while the first slot keeps its grenade.
    page->RightBtnClick();
    EXPECT_EQ(roles.userRoleInfo->srvData.secondarySkill, 3001);
    EXPECT_EQ(page->_rightBtnImage->sprite(), kit);
    EXPECT_EQ(page->_leftBtnImage->sprite(), grenade);

    // Any other type does nothing.
    auto* other = dynamic_cast<ReplacePage*>(PageManager::Instance().PopPage("ReplacePage", Options{3001, 2}));
    ASSERT_NE(other, nullptr);
    // With 2 in place of 1 the page does not even fill its images on opening, so the left one is
    // empty although the first slot still holds 3003.
    other->LeftBtnClick();
    EXPECT_EQ(roles.userRoleInfo->srvData.primarySkill, 3003);
    EXPECT_EQ(other->_leftBtnImage->sprite(), nullptr);
}

}  // namespace
