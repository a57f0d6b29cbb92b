// Weapon attribute rows: one weapon's values and bars, and the comparison of two values.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponSystemPro.h"
#include "data/DAO.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::SceneObject;

// Weapon 700: base power 100, damage 100 (the base power), muzzle velocity 1000 (its maximum),
// accuracy 50 with a maximum of 0; one part row of 50 power, so the maximum power is 150.
const char* kConfig_WeaponSystemPro = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT, fire INTEGER, hurt REAL, muzzle_velocity REAL,
  accurate REAL, recoil REAL);
INSERT INTO WeaponInfo VALUES (700, 2, 'AWM', 100, 100, 1000, 50, 0.3);
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, fire_growth INTEGER);
INSERT INTO WeaponPartInfo VALUES (70011, 700, 1, 1, 50);
CREATE TABLE Attribute (id INTEGER, field TEXT, color INTEGER, max_num REAL, units TEXT);
INSERT INTO Attribute VALUES (1, 'hurt', 1, 500, '0'), (2, 'speed', 1, 1000, 'm/s'), (4, 'accurate', 1, 0, '%'),
  (5, 'recoil', 0, 1, '0');
)";

// Every test starts with a fully wired row. The two bars, Trans and the number text hang under one
// root so that their sibling order can be compared, while the two fill images and the change text
// stand alone because only their colour or text is read.
class WeaponSystemProTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_WeaponSystemPro, "CREATE TABLE p (id INTEGER);");
        // The database is opened first, so the manager starts with the weapon, part and attribute
        // tables in place.
        StorageManager::Instance().Init();
        auto* root = SceneObject::Create("row");
        row = root->AddComponent<WeaponSystemPro>();
        auto bar = [&](const char* name) {
            auto* obj = SceneObject::Create(name);
            // Both bars need the same parent: a sibling index means something only among children
            // of one object.
            obj->transform().SetParent(&root->transform(), false);
            return obj->AddComponent<Wexlo::ProgressBar>();
        };
        row->MHWeapon = bar("main");
        row->weapon = bar("second");
        auto* trans = SceneObject::Create("trans");
        trans->transform().SetParent(&root->transform(), false);
        row->Trans = trans;
        auto* text = SceneObject::Create("text");
        text->transform().SetParent(&root->transform(), false);
        row->NumberText = text->AddComponent<engine::Text>();
        row->PrimaryPro = SceneObject::Create("fill1")->AddComponent<engine::Image>();
        row->SecondaryPro = SceneObject::Create("fill2")->AddComponent<engine::Image>();
        row->ChangeText = SceneObject::Create("change")->AddComponent<engine::Text>();
        wd = std::make_shared<WeaponData>();
        wd->weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(700);
        // A current power of 125 lies halfway between the base 100 and the maximum 150, so the
        // power bar's expected 0.6 can't be confused with an empty or a full bar.
        wd->power.SetBaseValue(125);
    }
    std::string Text() const { return row->NumberText->text(); }
    float Main() const { return row->MHWeapon->CurProgress(); }

    WeaponSystemPro* row = nullptr;
    std::shared_ptr<WeaponData> wd;
};

// Runs one row object through a table of numbers and reads back the text and the main bar. A plain
// value fills its share of max_num, while power starts at 0.2 and spreads its growth over the
// remaining 0.8.
TEST_F(WeaponSystemProTest, InitShowsTheValueAndBarsOverTheBasePower) {
    struct Case {
        int number;
        bool isDiff;
        std::string text;
        float bar;  // -1: left unchanged
    };
    const Case cases[] = {
        {0, false, "100", 0.2f},           // damage equal to the base power
        {1, false, "1000m/s", 1.0f},       // at its maximum
        {1, true, "1000m/s", 1.0f},        // plain share
        {0, true, "100", 0.2f},            // 100 / 500
        {3, false, "50%", -1},             // max_num 0
        {9, true, "125 / 150", 0.6f},      // power: (125 - 100) / 50 * 0.8 + 0.2
        {9, false, " / 150", 0.6f},        // the current power is shown elsewhere
        {12, false, "0", -1},
    };
    for (const Case& c : cases) {
        row->Number = c.number, row->IsDiff = c.isDiff;
        // The bar is preset to 0.5, which no case expects as a result, so a case marked -1 proves
        // that init left it alone and no case can pass on the value of the one before.
        row->MHWeapon->SetInitProgress(0.5f);
        row->init(700, wd);
        EXPECT_EQ(Text(), c.text) << c.number;
        EXPECT_FLOAT_EQ(Main(), c.bar < 0 ? 0.5f : c.bar) << c.number << " " << c.isDiff;
        EXPECT_EQ(row->PrimaryPro->color(), row->Yellow);
    }
    // No record at all (id 0): nothing changes.
    row->Number = 0;
    // The loop leaves a text of its own behind, so a fresh marker is needed to show that a missing
    // record writes nothing.
    row->NumberText->setText("kept");
    row->init(0, nullptr);
    EXPECT_EQ(Text(), "kept");
}

TEST_F(WeaponSystemProTest, ComparisonColoursTextAndBars) {
    // This pointer holds the row with id 2, the one with a maximum of 1000 and the unit m/s, which
    // is why the expected texts below end in m/s. The row's Number is one less than the attribute
    // id: 1 goes with id 2, and 4 with id 5.
    const auto* damage = Wexlo::DAO<Wexlo::Attribute>::GetById(2);
    const auto* recoil = Wexlo::DAO<Wexlo::Attribute>::GetById(5);
    struct Case {
        const char* name;
        int number;
        float v1, v2;
        const Wexlo::Attribute* ab;
        engine::Color primary, secondary;
        std::string text, change;
    };
    const engine::Color Y = row->Yellow, R = row->Red, G = row->Green, H = row->hui;
    // On a rise the second bar takes the signal colour, on a fall the main bar does, and the other
    // stays yellow. The signal is green for a gain and red for a loss, and a color field of 0, as
    // for recoil, swaps the two. The first text fits the old value cut to two decimals plus the
    // full rise, 12.34 + 0.651 = 12.991, while the change text rounds the rise to +0.65.
    const Case cases[] = {
        {"rise, higher is better", 1, 12.349f, 13, damage, Y, G, "12.991m/s", "+0.65m/s"},
        {"fall, higher is better", 1, 13, 12, damage, R, Y, "12m/s", "-1.00m/s"},
        {"recoil rises", 4, 0.3f, 0.5f, recoil, Y, R, "0.5", "+0.20"},
        {"recoil falls", 4, 0.5f, 0.3f, recoil, G, Y, "0.3", "-0.20"},
        {"no change", 1, 5, 5, damage, H, H, "5m/s", ""},
    };
    for (const Case& c : cases) {
        row->Number = c.number;
        // The two zeros are the maximum and base power, which matter to the power row alone.
        row->changepro(c.v1, c.v2, 0, c.ab->color, c.ab, 0);
        EXPECT_EQ(row->PrimaryPro->color(), c.primary) << c.name;
        EXPECT_EQ(row->SecondaryPro->color(), c.secondary) << c.name;
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_EQ(row->ChangeText->text(), c.change) << c.name;
    }
    // The last rise left the main bar drawn over the second one; the fall puts the second on top.
    row->Number = 1;
    row->changepro(10, 20, 0, 1, damage, 0);
    // Later siblings are drawn on top. After a rise the shorter main bar must cover the second one
    // so that the gain sticks out behind it; after a fall the roles are reversed.
    auto order = [&] { return row->MHWeapon->transform().GetSiblingIndex() > row->weapon->transform().GetSiblingIndex(); };
    EXPECT_TRUE(order());
    // Trans was created after both bars, so index 0 shows that the comparison moved it behind
    // them.
    EXPECT_EQ(row->Trans->transform().GetSiblingIndex(), 0);
    // Both bars are shares of the attribute's maximum: 10 / 1000 and 20 / 1000.
    EXPECT_FLOAT_EQ(row->MHWeapon->CurProgress(), 0.01f);
    EXPECT_FLOAT_EQ(row->weapon->CurProgress(), 0.02f);
    row->changepro(20, 10, 0, 1, damage, 0);
    EXPECT_FALSE(order());
    // The number itself is green even after a fall; the loss shows in the bars and the change
    // text.
    EXPECT_EQ(row->NumberText->color(), row->Green);
}

TEST_F(WeaponSystemProTest, PowerComparisonWrapsTheNewPower) {
    row->Number = 9;
    // Power needs no attribute record, hence the null. Its scale comes from the maximum 150 and
    // the base 100 passed beside it, and the new value gives (130 - 100) / 50 * 0.8 + 0.2 = 0.68
    // on the second bar.
    row->changepro(120, 130, 150, 1, nullptr, 100);
    EXPECT_EQ(Text(), "<color=#00FF00FF>130</color>");
    EXPECT_FLOAT_EQ(row->MHWeapon->CurProgress(), 0.52f);  // (120 - 100) / 50 * 0.8 + 0.2
    EXPECT_FLOAT_EQ(row->weapon->CurProgress(), 0.68f);
    // Without part growth the power is its own maximum: a full bar, not a division by zero.
    row->changepro(100, 100, 100, 1, nullptr, 100);
    EXPECT_FLOAT_EQ(row->MHWeapon->CurProgress(), 1.0f);
    // There is room to grow here but no change, so the number appears without the colour tag.
    row->changepro(120, 120, 150, 1, nullptr, 100);
    EXPECT_EQ(Text(), "120");
}

}  // namespace
