// The sample's battle props: every goods' batch offers are well formed, and each prop of the aide
// shelf has its item and its model.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/props/BuyPropValue.h"
#include "common/ToolUtil.h"
#include "data/DAO.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/device/Paths.h"

namespace {

// These checks read the sample's tables and content files directly and open no page. They hold the
// data to what the prop screens rely on: offers that parse, and goods that lead to an item and a
// preview model.
class PropContent : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        OpenSample();
    }
};

TEST_F(PropContent, EveryBatchOfferIsWellFormedAndEveryPropHasItsItemAndModel) {
    auto goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem");
    ASSERT_TRUE(goods);
    int offered = 0;
    for (const Wexlo::PurchaseItem* row : *goods) {
        if (row->group_price.empty()) continue;
        ++offered;
        // The underscore parts the offers, so 1:1_10:0.9 gives two pieces, each of which must
        // parse by itself.
        for (const std::string& piece : ToolUtil::Split(row->group_price, '_'))
            EXPECT_TRUE(BuyPropValue::ParsePiece(piece)) << row->id << ": " << piece;
    }
    // Keeps the loop from passing on a table without any offers.
    EXPECT_GE(offered, 1);

    const std::string source = std::string(LONGSHOT_SOURCE_DIR) + "/content/";
    for (int id : {200001, 200002, 200003, 200004}) {
        SCOPED_TRACE(id);
        const Wexlo::PurchaseItem* row = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->store_type, 1);
        EXPECT_EQ(row->shop_type, 2);
        EXPECT_EQ(row->limit, 0);
        // Goods and item share one id here, which lets the prop tests use the same number for
        // both.
        EXPECT_EQ(row->item1_id, id);
        const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(id);
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(props->type, 3);
        EXPECT_TRUE(engine::Paths::IsFile(source + "PVE/GunsPreview/" + std::to_string(id) + ".json"));
    }
}

}  // namespace
