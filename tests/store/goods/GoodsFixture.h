#pragma once
// The store's goods cells over goods of the tests' own: cells made from the sample templates under
// a root of their own, the sample player with money to spare, and the texts the cells format.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "services/ServiceFixture.h"
#include "store/SentEvents.h"
#include "store/offers/OpenPopUps.h"
#include "ui/navigation/PageManager.h"

namespace goodstest {

// Goods: 5 a box of two (loot package 9), 7 an unlimited box, 6 and 8 gift packs (8: three at 0.8),
// 11 an aide on a 4320-minute lease at half price, 12 and 13 daily goods (13: two a day), 14 a
// fragment; weapon 1002 (damage 251, crit 0.125) as goods 20 (three, 0.5 x 101 diamonds, 3 stars),
// 21 (its grade hides the top level; a 2880-minute lease), 22, 30007 and 30008 (free), 23 (2 stars)
// 24 (unlimited) and 25 (five, 0.5 x 101 diamonds); at a discount no cell mark shows: 26 a sub-weapon
// (0.5 x 101 diamonds) and 27 a fragment (0.5 x 101 gold); 28 a weapon at 0.49999997 x 3 diamonds.
inline const char* kConfig = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, "end" INTEGER,
  name TEXT, "desc" TEXT, icon TEXT, discount REAL, price_type TEXT, price TEXT, item1_id INTEGER,
  item1_num INTEGER, item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES
  (5, 1, 7, 2, 0, 'box5', 'boxdesc5', 'ibox', 0, '1', '100', 9, 1, 0),
  (7, 1, 7, 0, 0, 'box7', '', 'ibox', 0, '1', '100', 9, 1, 0),
  (6, 1, 5, 0, 0, 'gift6', '', 'igift', 0, '1', '200', 3001, 1, 0),
  (8, 1, 5, 3, 0, 'gift8', '', 'igift', 0.8, '1', '1000', 3001, 2, 0),
  (11, 1, 2, 0, 0, 'aide11', '', 'iaide', 0.5, '2', '300', 7001, 1, 21),
  (12, 1, 6, 0, 0, 'daily12', '', 'i3001', 0, '1', '10', 3001, 1, 0),
  (13, 1, 6, 2, 0, 'daily13', '', 'i3001', 0, '1', '10', 3001, 1, 0),
  (14, 1, 6, 0, 0, 'frag14', '', 'i4001', 0, '1', '30', 4001, 1, 0),
  (20, 1, 1, 3, 0, 'w20', '', 'iw', 0.5, '2', '101', 1002, 1, 31),
  (21, 1, 1, 0, 0, 'w21', '', 'iw', 0, '1', '500', 1002, 1, 32),
  (22, 1, 1, 0, 0, 'w22', '', 'iw', 0, '1', '0', 1002, 1, 31),
  (30007, 1, 1, 0, 0, 'w30007', '', 'iw', 0, '1', '0', 1002, 1, 31),
  (30008, 1, 1, 0, 0, 'w30008', '', 'iw', 0, '1', '0', 1002, 1, 31),
  (23, 1, 8, 0, 0, 'w23', '', 'iw', 0, '1', '100', 1002, 1, 33),
  (24, 1, 1, 0, 0, 'w24', '', 'iw', 0, '1', '100', 1002, 1, 31),
  (25, 1, 9, 5, 0, 'w25', '', 'iw', 0.5, '2', '101', 1002, 1, 31),
  (26, 1, 8, 0, 0, 'w26', '', 'iw', 0.5, '2', '101', 1002, 1, 33),
  (27, 1, 6, 0, 0, 'frag27', '', 'i4001', 0.5, '1', '101', 4001, 1, 0),
  (28, 1, 1, 0, 0, 'w28', '', 'iw', 0.49999997, '2', '3', 1002, 1, 31);
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, icon TEXT, color INTEGER);
INSERT INTO Props VALUES (3001, 'p3001', 3, 'i3001', 1), (4001, 'p4001', 4, 'i4001', 2), (7001, 'a7001', 2, 'ia', 3),
  (1002, 'w1002', 1, 'i1002', 3);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, lease INTEGER,
  bIsDisableMaxAttrInShop INTEGER);
INSERT INTO PropsRev VALUES (21, 1, 1, 1, 4320, 0), (31, 3, 2, 1, 0, 0), (32, 1, 1, 1, 2880, 1), (33, 2, 1, 1, 0, 0);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, name TEXT, "desc" TEXT, star_max INTEGER,
  appraise TEXT, hurt INTEGER, crit REAL);
INSERT INTO WeaponInfo VALUES (1002, 2, 'td1002', 'wn1002', 'wd1002', 3, 'A', 251, 0.125);
CREATE TABLE WeaponAppraise (id INTEGER, appraise TEXT);
INSERT INTO WeaponAppraise VALUES (1, 'C'), (2, 'B');
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, type INTEGER, mode INTEGER, item_id INTEGER, item_rev_id INTEGER,
  min INTEGER, max INTEGER, chance REAL);
INSERT INTO LootItem VALUES (1, 9, 3, 1, 3001, 0, 1, 1, 0);
)";

inline const char* kTexts =
    "shop011={0}% off\nshop017=Limited\nshop019=Top power\nshop030=Ends in\nshop031={0}d\nshop032={0}h\n"
    "shop033={0}m\nshop038=Lease:\npinfo017=About\nwd1002=A rifle.";

class GoodsTest : public servicetest::ServiceTest {
protected:
    void Begin() {
        engine::Trace::Capture(true);
        StartServices(kConfig, "UPDATE player_money SET gold = 100000, diamond = 10000 WHERE player_id = 39;");
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.gold = 100000, role.diamond = 10000;
        engine::Resources::Register("Localization/content_en", std::make_shared<engine::TextAsset>("content_en", kTexts));
        Wexlo::Localization::Instance().ParseLanguageFileTemp("content_en");
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitPropsCache();
        armorytest::EnterTestLobby();
        armorytest::RegisterTestPages({"GameMainPage"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StoreGetBoxPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetGiftPackPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetWeaponPopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetAidePopPage",
                                     "ABPath/Prefabs/UI/PopPages/StoreWeaponDetailPopPage",
                                     "ABPath/Prefabs/UI/Widgets/AwardWidget"});
        root_ = engine::SceneObject::Create("Shelf");
    }
    void TearDown() override {
        engine::Resources::Unregister("Localization/content_en");
        servicetest::ServiceTest::TearDown();
    }

    // A cell of the sample template `name`, initialised with [goods, bought, true].
    template <class T>
    T* Cell(const std::string& name, int goods, int bought = 0) {
        const std::string path = "ABPath/Prefabs/UI/Widgets/Store/" + name;
        armorytest::RegisterContent({path.c_str()});
        auto* obj = engine::Instantiate(engine::Templates::Load(path), root_, false);
        T* cell = obj ? obj->GetComponent<T>() : nullptr;
        if (cell) cell->Init(Options{std::any(goods), std::any(bought), std::any(true)});
        return cell;
    }
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    static size_t Traced(const std::string& part) {
        const auto& lines = engine::Trace::Captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // The purchase requests traced so far.
    static size_t Purchases() { return Traced("ShopPurchaseService.shopPurchase"); }
    template <class T>
    static bool Shown(const engine::Ref<T>& element) {
        return element && element->gameObject()->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    template <class Act>
    static std::vector<Options> Sent(const std::string& name, Act act) {
        return storetest::Sent(name, act);
    }

    engine::SceneObject* root_ = nullptr;
};

}  // namespace goodstest
