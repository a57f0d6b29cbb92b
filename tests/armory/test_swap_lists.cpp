// The weapon swap lists: the content width by cell count, the primary weapon marked, the order of
// the pick and selection events, rows the inventory does not hold, and no skill items at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/SubWeaponWidgetScrollRect.h"
#include "armory/WidgetScrollRect.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "progression/UserRoleManager.h"

namespace {

using engine::SceneObject;

// The tests fill an inventory with copies of one weapon, build a swap list in code and check its
// cells, its width and its mark. Fill loads the inventory, the role and the cell prefabs, and must
// run before MakeList, whose Init call makes the list build its cells from them. The tests then
// change the inventory and call Init again, or click cells and watch the events. The inventory and
// the role are singletons, so the role is cleared after each test.
const char* kConfig_SwapLists = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, name TEXT, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 2, 'weapon_name_1001', 1);
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, icon TEXT);
INSERT INTO Props VALUES (1001, 'weapon_name_1001', 1, 'gun1001');
CREATE TABLE WeaponStar (id INTEGER, weapon_lv_max INTEGER);
)";

// `count` rows of weapon 1001, ids 1 to count; row 1 is the primary weapon.
std::string Rows_SwapLists(int count) {
    // Each row is a separate INSERT, so the result can be appended to the statement that creates
    // the table. All rows share weapon 1001 and differ in id and slot, which means cells can be
    // told apart by row id alone.
    std::string sql;
    for (int id = 1; id <= count; ++id)
        sql += "INSERT INTO player_weapon (id, player_id, weapon_id, star, level, equiped) VALUES (" +
               std::to_string(id) + ", 39, 1001, 1, 1, " + (id == 1 ? "1" : "0") + ");";
    return sql;
}

// Builds the lists without their screen prefab: a test gets an inventory from Fill and a bare list
// object from MakeList.
class SwapListTest : public armorytest::ArmoryTest {
protected:
    // The role's primary is row 1, the same row that is stored as equipped, so the list has one
    // cell to mark. Prefabs for both kinds of list are registered, as either may be built.
    void Fill(int weapons) {
        Open(kConfig_SwapLists, armorytest::kPlayerWeaponTable + Rows_SwapLists(weapons));
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitWeaponData();
        auto role = std::make_shared<UserRoleInfo>();
        role->srvData.primary = 1;
        UserRoleManager::Instance().userRoleInfo = role;
        armorytest::RegisterContent({"prefabs/UI/NewWidget/Weapon", "prefabs/UI/NewWidget/SubWeapon"});
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        ArmoryTest::TearDown();
    }
    // The content and its grid have to be set before Init, which lays the cells out in them. A
    // cell 220 wide with a spacing of 10 gives the column step of 230 used in the width test.
    template <class List>
    List* MakeList() {
        auto* obj = SceneObject::Create("list");
        auto* list = obj->AddComponent<List>();
        auto* content = SceneObject::Create("content", obj);
        list->ContentTrans = engine::RectTransform::Ensure(content);
        list->ContentGrid = content->AddComponent<engine::GridLayoutGroup>();
        list->ContentGrid->setCellSize(engine::Vector2(220, 140));
        list->ContentGrid->setSpacing(engine::Vector2(10, 10));
        list->Init(std::nullopt);
        return list;
    }
};

TEST_F(SwapListTest, TheContentWidensFromFiveCellsOnByAColumnForEveryTwo) {
    Fill(6);
    auto* list = MakeList<WidgetScrollRect>();
    // Rows the inventory no longer holds get no cell, so dropping them shrinks the list.
    const struct {
        int cells;
        float width;
    } cases[] = {{6, 230 * 4}, {5, 230 * 3}, {4, 0}};
    for (const auto& c : cases) {
        StorageManager::Instance().weaponDict.Remove(c.cells + 1);
        list->Init(std::nullopt);
        // Stays 6 in every case, because the entries are dropped from the cache and not from the
        // player_weapon table.
        EXPECT_EQ(list->cellNUm, 6);
        EXPECT_EQ(list->_weaponClone.size(), static_cast<size_t>(c.cells));
        EXPECT_FLOAT_EQ(list->ContentTrans->sizeDelta().x, c.width) << c.cells;
        EXPECT_FLOAT_EQ(list->ContentTrans->anchoredPosition().x, c.width) << c.cells;
        ASSERT_TRUE(list->_wib);
        EXPECT_NE(list->_wib->gameObject()->name().find("_1001_selected"), std::string::npos);
    }
    EXPECT_EQ(list->weaponWidgetDict.count(5), 0u);
    engine::Engine::RunFrames(1);  // the previous fills' cells are gone
    EXPECT_EQ(list->ContentTrans->transform().childCount(), 4);
}

TEST_F(SwapListTest, APickAnnouncesTheWeaponThenMovesTheOneMark) {
    Fill(3);
    auto* list = MakeList<WidgetScrollRect>();
    std::vector<std::string> sent;
    std::vector<EventDispatcher::OnEvent> handlers;
    for (const char* name : {"UI_ChangeWeapon_info", "UI_CWE_WeaponSelected"}) {
        // `name` is captured by value, as the loop variable changes before the handler runs;
        // `sent` is shared, so that it records the order across both events.
        handlers.emplace_back([&sent, name](bool, const MaybeOptions&) {
            sent.push_back(name);
            return MaybeOptions();
        });
        EventDispatcher::RegEvent(name, handlers.back());
    }
    // Counts cells whose flag and visible marker are both on, so a cell with just one of the two
    // shows up as a wrong count.
    auto marked = [&] {
        int n = 0;
        for (auto& [id, cell] : list->weaponWidgetDict) n += cell->IsSelected && cell->_weapon_selected->activeSelf();
        return n;
    };

    // Cell 1 holds the primary weapon and is marked from the start, so no selection event follows
    // the pick.
    list->weaponWidgetDict.at(1)->WeaponChangeOKClick();  // already marked: the pick only
    EXPECT_EQ(sent, std::vector<std::string>{"UI_ChangeWeapon_info"});
    sent.clear();
    list->weaponWidgetDict.at(3)->WeaponChangeOKClick();
    EXPECT_EQ(sent, (std::vector<std::string>{"UI_ChangeWeapon_info", "UI_CWE_WeaponSelected"}));
    EXPECT_EQ(marked(), 1);
    EXPECT_TRUE(list->weaponWidgetDict.at(3)->IsSelected);
    EXPECT_EQ(list->_wib.get(), list->weaponWidgetDict.at(3).get());

    // Hidden, the list no longer follows the picks.
    list->gameObject()->SetActive(false);
    list->weaponWidgetDict.at(2)->WeaponChangeOKClick();
    EXPECT_EQ(list->_wib.get(), list->weaponWidgetDict.at(3).get());
}

// The inventory holds a normal weapon but no skill item, and that weapon must not turn up in this
// list. Init has to cope with having nothing to mark.
TEST_F(SwapListTest, NoSkillItemsGiveAnEmptySubWeaponListWithoutAMark) {
    Fill(1);
    auto* list = MakeList<SubWeaponWidgetScrollRect>();
    EXPECT_TRUE(list->_sub_weaponClone.empty());
    EXPECT_FALSE(list->_swib);
    EXPECT_EQ(list->ContentTrans->transform().childCount(), 0);
}

}  // namespace
