// The sample content as the program opens it: both keyed files, the preload, the schema text and
// player 39's rows read through their row classes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "data/records/StageRecords.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"

namespace {

class SampleContent : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Set("db_key", datatest::SampleKey());
    }
};

TEST_F(SampleContent, OpensPreloadsAndReadsThePlayerThroughEveryRowClass) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    EXPECT_GE(DBListManager::GameDataObjct().size(), 19u);
    StaticValueManager::Instance().Init();
    EXPECT_FLOAT_EQ(StaticValueManager::Instance().GetStaticValue(StaticType::EnergyMax), 30.0f);
    const Wexlo::Chapter* chapter = Wexlo::DAO<Wexlo::Chapter>::GetById(1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->mod1, 500);
    auto objectives = Wexlo::DAO<Wexlo::LevelResult>::GetAllInfos("LevelResult");
    ASSERT_TRUE(objectives);
    EXPECT_EQ(objectives->size(), 7u);

    ASSERT_TRUE(DataStore::Instance().InitPlayerTables());
    EXPECT_EQ(DataStore::Instance().PlayerTables().size(), 21u);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Level(), 1);
    auto weapon = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithSql("select * from player_weapon");
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->ToString(), "1001|39|1001|1|1|0|0|1|1|1|1|1|1|1|1011|0|0|1|0|0|0|0|0|0|0");
    // Every table reads through its class, columns complete, even when it has no row yet.
    EXPECT_NO_THROW({
        Wexlo::DAO<T_PlayerMoney>::GetInfosWithSql("select * from player_money");
        Wexlo::DAO<T_PlayerForce>::GetInfosWithSql("select * from player_force");
        Wexlo::DAO<T_PlayerTeam>::GetInfosWithSql("select * from player_team");
        Wexlo::DAO<T_PlayerChallenge>::GetInfosWithSql("select * from player_challenge");
        Wexlo::DAO<T_PlayerConsumable>::GetInfosWithSql("select * from player_consumable");
    });
    auto item = Wexlo::DAO<T_PlayerConsumable>::GetInfoWithSql("select * from player_consumable");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ToString(), "39|3001|3|0|0");
}

}  // namespace
