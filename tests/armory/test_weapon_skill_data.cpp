// Skill weapons, decorations and the grade label.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/DecorationData.h"
#include "armory/StarLvWidget.h"
#include "armory/WeaponSkillData.h"
#include "engine/core/SceneObject.h"

namespace {

// The rows chain by id: skill 9001 points at item 3001 and weapon 701. The weapon's star_max of 2
// leads to WeaponStar row 2, whose cap is level 40. Two grades are kept so that the record's own 3
// can be told from the revision's 1.
const char* kConfig_WeaponSkillData = R"(
CREATE TABLE SkillBase (id INTEGER, iItemResId INTEGER, weaponId INTEGER, skill_attribute INTEGER);
INSERT INTO SkillBase VALUES (9001, 3001, 701, 4);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT, star_max INTEGER, fire INTEGER);
INSERT INTO WeaponInfo VALUES (701, 3, 'rocket', 2, 300);
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
INSERT INTO WeaponStar VALUES (1, 10), (2, 40);
CREATE TABLE WeaponAppraise (id INTEGER, appraise TEXT);
INSERT INTO WeaponAppraise VALUES (1, 'COMMON'), (3, 'PRECISE');
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
INSERT INTO PropsRev VALUES (1011, 1, 1);
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, icon TEXT);
INSERT INTO Props VALUES (3001, 12, 4, 'skill_icon'), (8001, 8, 2, 'hat');
)";

class SkillWeaponTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_WeaponSkillData,
             "CREATE TABLE player_team (player_id INTEGER, slot1 INTEGER, slot2 INTEGER, slot3 INTEGER);");
    }
};

TEST_F(SkillWeaponTest, ASkillRecordJoinsItsRowsButComputesNoStats) {
    SkillSrvData record;
    // rev_id is 0 here, yet row 1011 is expected below, so the revision has to be found without
    // that id.
    record.InitWithDB(
        {{"id", 9001}, {"skill_id", 9001}, {"star", 1}, {"appraise", 3}, {"rev_id", 0}, {"equiped", 2}});
    WeaponSkillData skill;
    skill.Init(record);
    // The weapon's row has type 3, so this 1 is not a copy of it.
    EXPECT_EQ(skill.weaponType, 1);
    ASSERT_NE(skill.skillbase, nullptr);
    EXPECT_EQ(skill.propsCfg->icon, "skill_icon");         // the skill's item
    EXPECT_EQ(skill.weaponInfo->id, 701);                  // the weapon the skill fires
    EXPECT_EQ(skill.weaponAppraise->appraise, "PRECISE");  // its own grade, not the revision's
    EXPECT_EQ(skill.propsRev->id, 1011);
    // Row 701 has fire 300 and the name 'rocket'; both stay out of the record, which only links to
    // the row.
    EXPECT_EQ(skill.power.Value(), 0);
    EXPECT_TRUE(skill.name.empty());
    EXPECT_TRUE(skill.li_PartInfo.empty());
    EXPECT_EQ(skill.equipState, WeaponEquipState::PlayerSecondary);

    WeaponSkillData empty;
    empty.Init(SkillSrvData());
    EXPECT_EQ(empty.weaponType, 0);
    EXPECT_EQ(empty.skillbase, nullptr);
    EXPECT_EQ(empty.propsRev, nullptr);

    // The star comes from star_max, 2, and the level from that star's cap, 40; the level also
    // lands in widgets[2].
    auto top = WeaponSkillData::GetMaxLvWeaponDataWithId(701, 1011, 1);
    EXPECT_EQ(top->Star(), 2);
    EXPECT_EQ(top->Level(), 40);
    EXPECT_EQ(top->props.widgets[2], 40);
    EXPECT_EQ(top->skillbase, nullptr);  // 701 is read as a skill id, and there is no such skill
}

TEST_F(SkillWeaponTest, DecorationsTakeTheirKindAndIconFromTheirProp) {
    DecorationData hat;
    // The kind is the prop's sub_type, 2, and not its type, 8.
    hat.init({{"player_id", 39}, {"prop_id", 8001}, {"count", 2}});
    EXPECT_EQ(hat.player_id, 39);
    EXPECT_EQ(hat.count, 2);
    EXPECT_EQ(hat.type, 2);
    EXPECT_EQ(hat.icon, "hat");
    DecorationData unknown;
    // Props has no row 8999, so kind and icon keep their empty values instead of failing.
    unknown.init({{"player_id", 39}, {"prop_id", 8999}, {"count", 1}});
    EXPECT_EQ(unknown.type, 0);
    EXPECT_TRUE(unknown.icon.empty());
}

TEST(StarLvWidgetTest, LevelsOneToTenShowTheirGrade) {
    auto* obj = engine::SceneObject::Create("grade");
    auto* label = obj->AddComponent<engine::Text>();
    auto* widget = obj->AddComponent<StarLvWidget>();
    widget->StartQuality = label;
    // Levels outside 1 to 10, here 0 and 11, fall back to "111", while _lv still keeps the number
    // as it was given.
    const std::pair<int, const char*> cases[] = {{1, "G"},    {7, "A"},   {8, "S"},
                                                 {10, "SSS"}, {0, "111"}, {11, "111"}};
    for (const auto& [lv, text] : cases) {
        widget->SetShowLv(lv);
        EXPECT_EQ(label->text(), text) << lv;
        EXPECT_EQ(widget->_lv, lv);
    }
    widget->UpdateUI(12);
    EXPECT_EQ(label->text(), "111");
}

}  // namespace
