// The sample offers: every package finds its rows, so none stays disabled for want of content.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/StaticValueManager.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/device/ProgramSettings.h"
#include "data/records/ItemRecords.h"
#include "lobby/GameMainPage.h"
#include "services/ShopPurchaseService.h"
#include "store/PromotionOffer.h"

namespace {

class OfferContent : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Folder and key are set before DBManager::Init runs, and a failed Init ends the setup
        // with the database's own error instead of a row of missing-row failures.
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Set("db_key", datatest::SampleKey());
        ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
        DBListManager::Instance().Init();
    }
    static std::string Texts() {
        std::ifstream in(std::string(LONGSHOT_SOURCE_DIR) + "/content/Localization/content_en.txt");
        std::stringstream text;
        text << in.rdbuf();
        // The added newline lets a key on the file's first line match too: callers search for
        // newline, key and equals sign, so "mall1" is not found inside "mall14=". If the file
        // can't be read, no key is found and the checks fail.
        return "\n" + text.str();
    }
};

TEST_F(OfferContent, EveryPackageFindsItsPromotionsProductsAndTexts) {
    // Follows one product through its links: Recharge 302 names a promotion, which names weapon
    // 1002, which must have its WeaponInfo row. The ASSERTs stop the test before a missing row is
    // dereferenced.
    const Wexlo::Recharge* limited = Wexlo::DAO<Wexlo::Recharge>::GetById(302);
    ASSERT_NE(limited, nullptr);
    const Wexlo::promotion* pack = Wexlo::DAO<Wexlo::promotion>::GetById(limited->promotion);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->level, 100101);
    EXPECT_EQ(pack->weapon, 1002);
    EXPECT_NE(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(pack->weapon), nullptr);

    // These are the ids PackageMonetaryFund holds as GoldPromotionId and DiamondPromotionId.
    for (int fund : {21, 22}) {
        SCOPED_TRACE(fund);
        const Wexlo::promotion* row = Wexlo::DAO<Wexlo::promotion>::GetById(fund);
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->availableDays, 0);
        EXPECT_LE(row->availableDays, 127);  // the claim bits the records hold
        const Wexlo::Recharge* product = PromotionOffer::ProductOf(fund);
        ASSERT_NE(product, nullptr);
        EXPECT_FALSE(product->google_play.empty());
    }

    auto pushes = Wexlo::DAO<Wexlo::PushPromotion>::GetAllInfos("PushPromotion");
    ASSERT_TRUE(pushes);
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(pushes->empty());
    const std::string texts = Texts();
    for (const Wexlo::PushPromotion* push : *pushes) {
        SCOPED_TRACE(push->id);
        const Wexlo::promotion* row = Wexlo::DAO<Wexlo::promotion>::GetById(push->promotion);
        ASSERT_NE(row, nullptr);
        // The row's name is a key into the text file, not the text a player reads.
        EXPECT_NE(texts.find("\n" + row->name + "="), std::string::npos);
        // Only a push of type Package must lead to a product; the other types need just their
        // promotion and its text.
        if (push->type == static_cast<int>(Wexlo::PushPromotion::E_PushType::Package))
            EXPECT_NE(PromotionOffer::ProductOf(row->id), nullptr);
    }
    for (const char* key : {"Equip024", "Equip042", "Equip043", "bank15", "Recommend6", "Equip010", "Equip008"})
        EXPECT_NE(texts.find("\n" + std::string(key) + "="), std::string::npos) << key;
    auto weaponRows = Wexlo::DAO<Wexlo::WeaponPush>::GetAllInfos("WeaponPush");
    ASSERT_TRUE(weaponRows);
    // Each entry pairs a weapon id with its discount; only the id is looked up here.
    for (const Wexlo::WeaponPush* row : *weaponRows)
        for (const auto& [weapon, discount] : row->weapons) EXPECT_NE(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weapon), nullptr);

    StaticValueManager::Instance().Init();
    // The same value as pack->level above, the level of product 302's promotion.
    EXPECT_EQ(StaticValueManager::Instance().GetStaticValue(StaticType::ReLoginPackageUnlockLevel), 100101);
    // The pages are looked for in the source tree, while the rows above come from the built
    // content.
    for (const char* page : {"PackagePopPage", "NewAchievementsPopPage"})
        EXPECT_TRUE(std::filesystem::exists(std::string(LONGSHOT_SOURCE_DIR) + "/content/ABPath/Prefabs/UI/PopPages/" +
                                            page + ".json"));
}

TEST_F(OfferContent, EveryGoldAndDiamondPackNamesExistingPacksAndItsNameText) {
    const std::string texts = Texts();
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    ASSERT_TRUE(rows);
    // Counts the rows that pass the type filter, so that the loop can't succeed by skipping
    // everything; at least six are expected at the end.
    int packs = 0;
    for (const auto* row : *rows) {
        if (row->type != 1 && row->type != 2) continue;
        ++packs;
        SCOPED_TRACE(row->id);
        // area2 and area3 hold Recharge ids, so each has to lead to a row in this same table.
        EXPECT_NE(Wexlo::DAO<Wexlo::Recharge>::GetById(row->area2), nullptr);
        EXPECT_NE(Wexlo::DAO<Wexlo::Recharge>::GetById(row->area3), nullptr);
        EXPECT_FALSE(row->google_play.empty());
        // The text number is the group shifted by type, which keeps the two types' names apart:
        // group 1 gives mall14 for type 1 and mall7 for type 2.
        const int key = row->group + (row->type == 1 ? 13 : 6);
        EXPECT_NE(texts.find("\nmall" + std::to_string(key) + "="), std::string::npos);
    }
    EXPECT_GE(packs, 6);
    for (const char* key : {"mall1", "mall2", "mall34", "Free001", "Free002"})
        EXPECT_NE(texts.find(std::string("\n") + key + "="), std::string::npos) << key;
}

// What a real-money product shows, its purchase grants: every weapon its promotion names (the
// holiday packs' rifles too) has its weapon row, its goods and their items, every loot item and
// both moneys are items.
TEST_F(OfferContent, EveryWeaponItemAndMoneyAProductNamesExists) {
    // An ASSERT in here returns from this lambda only, so the caller goes on to its next item, and
    // SCOPED_TRACE tells which id failed. Only items of type 1 need a PropsRev row; for the others
    // rev is not looked at.
    auto item = [](int id, int rev) {
        SCOPED_TRACE(id);
        const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(id);
        ASSERT_NE(props, nullptr);
        if (props->type == 1) EXPECT_NE(Wexlo::DAO<Wexlo::PropsRev>::GetById(rev), nullptr);
    };
    // A weapon's goods row carries the weapon's own id, and its first slot must hand out that
    // weapon: goods 1002 needs item1_id 1002. The remaining slots are then checked as items, where
    // an id of 0 or less marks an empty slot.
    auto weapon = [&item](int id) {
        SCOPED_TRACE(id);
        EXPECT_NE(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id), nullptr);
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->item1_id, id);
        for (const AwardTriple& slot : ShopPurchaseService::SlotsOf(*goods))
            if (slot.id > 0) item(slot.id, slot.rev);
    };
    item(900001, 0);  // gold
    item(900002, 0);  // diamonds
    // These two ids are constants in code, so they are checked directly and do not depend on a
    // product row naming them.
    weapon(GameMainPage::HolidayWeapon);
    weapon(PromotionOffer::HolidayWeaponId);
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    ASSERT_TRUE(rows);
    for (const auto* product : *rows) {
        // A promotion of 0 means that the product has none, so there is nothing further to follow.
        if (product->promotion == 0) continue;
        SCOPED_TRACE(product->google_play);
        const Wexlo::promotion* promotion = Wexlo::DAO<Wexlo::promotion>::GetById(product->promotion);
        ASSERT_NE(promotion, nullptr);
        // ChooseWeapon is asked only once NamesOneWeapon has confirmed that the promotion names a
        // single weapon.
        if (PromotionOffer::NamesOneWeapon(*promotion)) weapon(PromotionOffer::ChooseWeapon(*promotion));
        if (promotion->prop != 0)
            for (const Wexlo::LootItem& loot : Wexlo::DAO<Wexlo::LootItem>::GetInfosWithSql(
                                                   "select * from LootItem where pkg_id=" +
                                                   std::to_string(promotion->prop))
                                                   .value_or(std::vector<Wexlo::LootItem>{}))
                item(loot.item_id, loot.item_rev_id);
    }
}

// The gold pig sells the product of its level's row (500 + level), so each of its five levels
// needs one; a product id names one product: rows sharing one would grant one product's goods for
// the other's order. (What each place shows against what it grants: test_purchase_places.)
TEST_F(OfferContent, EveryGoldPigLevelHasItsRowAndNoTwoProductsShareAnId) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const Wexlo::Recharge* row = Wexlo::DAO<Wexlo::Recharge>::GetById(500 + level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, 5);
        EXPECT_FALSE(row->google_play.empty());
    }
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    ASSERT_TRUE(rows);
    // Maps each product id to the first row that uses it. emplace leaves an existing entry alone
    // and reports false, so on a duplicate the message can name both rows.
    std::map<std::string, const Wexlo::Recharge*> products;
    for (const auto* row : *rows) {
        // Rows without a product id are left out, since two of them would otherwise count as
        // sharing the empty one.
        if (row->google_play.empty()) continue;
        SCOPED_TRACE(row->google_play);
        EXPECT_TRUE(products.emplace(row->google_play, row).second) << "rows " << products[row->google_play]->id
                                                                    << " and " << row->id;
    }
    auto promotions = Wexlo::DAO<Wexlo::promotion>::GetAllInfos("promotion");
    ASSERT_TRUE(promotions);
    // The same duplicate check for promotions, keeping the id of the first promotion that sells
    // each product.
    std::map<std::string, int> sold;
    for (const auto* promotion : *promotions) {
        if (promotion->google_play.empty()) continue;
        SCOPED_TRACE(promotion->id);
        EXPECT_TRUE(sold.emplace(promotion->google_play, promotion->id).second)
            << "promotions " << sold[promotion->google_play] << " and " << promotion->id;
        // Its own product row, and no other product's.
        const Wexlo::Recharge* product = PromotionOffer::ProductOf(promotion->id);
        // The link has to hold both ways: the promotion leads to a product with the same
        // google_play, and the row registered under that id names this promotion back. With a
        // one-way link, an order could be matched to another promotion's goods.
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->google_play, promotion->google_play);
        EXPECT_EQ(products[promotion->google_play]->promotion, promotion->id);
    }
}

}  // namespace
