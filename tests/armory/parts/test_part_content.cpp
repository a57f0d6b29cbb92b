// The sample's part upgrade content: a gem rate for the gold prices and the 1002's first levels.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "data/DAO.h"
#include "data/StaticValueManager.h"
#include "services/WeaponComponentUpgradeService.h"

namespace {

class PartContent : public armorytest::ArmoryTest {};

TEST_F(PartContent, GoldPricesHaveAGemAlternativeAndThe1002sSecondLevelsDiffer) {
    OpenSample();
    // Comes after OpenSample, which opens the databases and loads the configuration lists.
    StaticValueManager::Instance().Init();
    EXPECT_GE(StaticValueManager::Instance().GetStaticValue(StaticType::WeaponUpgradeMoneyChange), 1.0f);
    EXPECT_TRUE(WeaponComponentUpgradeService::GemAlternative(150).has_value());
    struct Row {
        int id;
        int costType;
        float time;
    };
    // Row ids are weapon * 100 + part * 10 + level: 100212 is weapon 1002, part 1, level 2. The
    // three rows differ in currency or time.
    for (const Row& r : {Row{100212, 1, 0}, Row{100222, 1, 600}, Row{100232, 2, 0}}) {
        const auto* row = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(r.id);
        // Stops the test at a missing row, because the checks below dereference it.
        ASSERT_NE(row, nullptr) << r.id;
        EXPECT_EQ(row->cost_type, r.costType) << r.id;
        EXPECT_EQ(row->time, r.time) << r.id;
        EXPECT_EQ(row->Level, 2) << r.id;
    }
}

}  // namespace
