#pragma once
// The in-game store's tests: goods of their own on every shelf, the lottery goods, a stand-in cell
// that keeps what it was given, and the store page's sample template with those cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceFixture.h"
#include "store/SentEvents.h"
#include "store/offers/OpenPopUps.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/WidgetBase.h"

namespace storepagetest {

// A goods cell that keeps its options.
class TestGoodsCell : public WidgetBase {
public:
    void Init(const MaybeOptions& options) override { given = options ? *options : Options{}; }
    int GoodsId() const { return std::any_cast<int>(given.at(0)); }
    Options given;
};
inline const bool kCellRegistered = engine::ComponentRegistry::Register<TestGoodsCell>("TestGoodsCell");

// The lottery goods (10001-10004, outside every shelf; ten diamond draws only once); weapons on shelf 1 (1002 bought up),
// an aide, gifts (five), boxes (six), a daily goods, and discounts: 9001 shown, 9002 without a
// discount, 9003 without a limit.
inline const char* kConfig = R"(
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, "limit" INTEGER, discount REAL,
  name TEXT, icon TEXT, price_type TEXT, price TEXT, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER);
INSERT INTO PurchaseItem VALUES
  (10001, 1, 0, 0, 0, 'g1', 'g1', '1', '100', 200001, 1, 0), (10002, 1, 0, 0, 0, 'g10', 'g10', '1', '900', 200001, 10, 0),
  (10003, 1, 0, 0, 0, 'd1', 'd1', '2', '30', 200001, 1, 0), (10004, 1, 0, 1, 0, 'd10', 'd10', '2', '27', 200001, 10, 0),
  (1001, 1, 1, 1, 0, 'w', 'w', '1', '500', 200001, 1, 0), (1002, 1, 1, 1, 0, 'w', 'w', '1', '500', 200001, 1, 0),
  (1003, 1, 1, 0, 0, 'w', 'w', '1', '500', 200001, 1, 0), (2001, 1, 2, 0, 0, 'a', 'a', '1', '50', 200001, 1, 0),
  (30001, 1, 5, 0, 0, 'g', 'g', '1', '10', 200001, 1, 0), (30002, 1, 5, 0, 0, 'g', 'g', '1', '10', 200001, 1, 0),
  (30003, 1, 5, 0, 0, 'g', 'g', '1', '10', 200001, 1, 0), (30004, 1, 5, 0, 0, 'g', 'g', '1', '10', 200001, 1, 0),
  (30005, 1, 5, 0, 0, 'g', 'g', '1', '10', 200001, 1, 0),
  (20001, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0), (20002, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0),
  (20003, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0), (20004, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0),
  (20005, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0), (20006, 1, 7, 0, 0, 'b', 'b', '1', '10', 200001, 1, 0),
  (40001, 1, 6, 2, 0, 'd', 'd', '1', '10', 200001, 1, 0),
  (9001, 1, 9, 1, 0.5, 'x', 'x', '1', '10', 200001, 1, 0), (9002, 1, 9, 1, 0, 'x', 'x', '1', '10', 200001, 1, 0),
  (9003, 1, 9, 0, 0.5, 'x', 'x', '1', '10', 200001, 1, 0);
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, stname TEXT, icon TEXT, icon_special TEXT);
INSERT INTO Props VALUES (200001, 'p1', 3, '', 'i1', '');
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER);
)";

// 1002 and the ten diamond draws are bought up.
inline const std::string kPlayer =
    "INSERT INTO player_puchase_limit_record VALUES (39, 1002, 1, 0), (39, 10004, 1, 0);";

// The cell templates the store page's sample template names.
inline const char* kCellPaths[] = {
    "ABPath/Prefabs/UI/Widgets/Store/StoreWeaponItem", "ABPath/Prefabs/UI/Widgets/Store/StoreAideItem",
    "ABPath/Prefabs/UI/Widgets/Store/StoreConsumableItem", "ABPath/Prefabs/UI/Widgets/Store/StoreBoxItem",
    "ABPath/Prefabs/UI/Widgets/Store/StoreDailyItem", "ABPath/Prefabs/UI/Widgets/Store/StoreGiftItem"};

class StorePageTest : public servicetest::ServiceTest {
protected:
    // `player`: statements run on the sample player rows.
    void Begin(const std::string& player = "") {
        engine::Trace::Capture(true);
        StartServices(kConfig, kPlayer + player);
        UserRoleManager::Instance().InitPlayerModuleStatus();
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.gold = 1000, role.diamond = 50;  // as the sample player's money row
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitPropsCache();
        armorytest::EnterTestLobby();
        armorytest::RegisterTestPages({"GameMainPage"});
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StorePage",
                                     "ABPath/Prefabs/UI/PopPages/StoreGetAwardPopPage",
                                     "ABPath/Prefabs/UI/Widgets/AwardWidget"});
        // The sample English texts.
        engine::Resources::Register(
            "Localization/content_en",
            std::make_shared<engine::TextAsset>(
                "content_en", servicetest::ReadText(std::string(LONGSHOT_SOURCE_DIR) +
                                                    "/content/Localization/content_en.txt")));
        Wexlo::Localization::Instance().ParseLanguageFileTemp("content_en");
        // The sample template's own sprites.
        for (const std::string sprite : {"tab_normal", "tab_light", "sub_first_normal", "sub_first_light",
                                         "sub_other_normal", "sub_other_light"})
            engine::Resources::Register("Textures/Store/" + sprite, std::make_shared<engine::Sprite>(sprite));
        for (const char* path : kCellPaths)
            engine::Templates::Register(
                path, {{"components", {{{"type", "RectTransform"}}, {{"type", "TestGoodsCell"}}}}});
    }
    static std::vector<std::string> PopUps() { return offertest::OpenPopUps(); }
    // The goods ids of a list's cells, in order.
    template <class List>
    static std::vector<int> Ids(const List& cells) {
        std::vector<int> ids;
        for (const auto& [id, cell] : cells.entries()) ids.push_back(id);
        return ids;
    }
    static size_t Traced(const std::string& part) {
        const auto& lines = engine::Trace::Captured();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

}  // namespace storepagetest
