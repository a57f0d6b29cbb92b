// The sample content as the program opens it: both keyed files, the preload, the schema text and
// player 39's rows read through their row classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/stage/StageManager.h"
#include "core/Util.h"
#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "data/records/ActorRecords.h"
#include "data/records/ItemRecords.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "resources/DownloadMgr.h"
#include "services/srvdata/UserRoleSrvData.h"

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
    // Every stage brings its own rows; the first map stage has its objective among them.
    ASSERT_GE(objectives->size(), 13u);
    EXPECT_TRUE(std::any_of(objectives->begin(), objectives->end(),
                            [](const Wexlo::LevelResult* o) { return o->level_id == 100101; }));

    ASSERT_TRUE(DataStore::Instance().InitPlayerTables());
    EXPECT_EQ(DataStore::Instance().PlayerTables().size(), 26u);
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

TEST_F(SampleContent, HoldsWhatTheServicesReadAndThePlayersRoleRows) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    // A new day keeps the doubled awards by position: the task ids run 1 ... n in table order.
    auto tasks = Wexlo::DAO<Wexlo::DailyTask>::GetAllInfos("DailyTask");
    ASSERT_TRUE(tasks);
    ASSERT_FALSE(tasks->empty());
    for (size_t i = 0; i < tasks->size(); ++i) EXPECT_EQ((*tasks)[i]->id, static_cast<int>(i) + 1);
    for (int kind = 1; kind <= 10; ++kind) EXPECT_NE(Wexlo::DAO<Wexlo::Clearing>::GetById(kind), nullptr) << kind;
    for (int currency : {900001, 900002, 900003}) {
        const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(currency);
        ASSERT_NE(props, nullptr) << currency;
        EXPECT_EQ(props->type, 0);
    }
    // Every loot item and every award of a task or achievement names a prop.
    const auto loot = Wexlo::DAO<Wexlo::LootItem>::GetAllInfos("LootItem");
    const auto achievements = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement");
    ASSERT_TRUE(loot && achievements);
    for (const Wexlo::LootItem* item : *loot)
        EXPECT_NE(Wexlo::DAO<Wexlo::Props>::GetById(item->item_id), nullptr) << item->id;
    for (const Wexlo::DailyTask* task : *tasks)
        for (int item : {task->item1_id, task->item2_id, task->item3_id})
            if (item != 0) EXPECT_NE(Wexlo::DAO<Wexlo::Props>::GetById(item), nullptr) << task->id;
    for (const Wexlo::Achivement* a : *achievements)
        for (int item : {a->item1_id, a->item2_id, a->item3_id})
            if (item != 0) EXPECT_NE(Wexlo::DAO<Wexlo::Props>::GetById(item), nullptr) << a->id;
    const Wexlo::StageLevel* first = Wexlo::DAO<Wexlo::StageLevel>::GetById(100101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gold_base, 200);
    EXPECT_EQ(first->exp, 50);

    auto role = UserRoleSrvData::CreateWithPlayerDB();
    ASSERT_TRUE(role);
    EXPECT_EQ(role->id, 39);
    EXPECT_EQ(role->ep, 30);
    EXPECT_EQ(role->gold, 1000);
}

// A stage the map can start without its row leaves the screen black after the fade: every map node,
// every chapter's first stage and every stage the arrows reach (consecutive ids) has one.
TEST_F(SampleContent, EveryStartableStageHasAStageLevelRow) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    const auto nodes = Wexlo::DAO<Wexlo::Stage>::GetAllInfos("Stage");
    const auto chapters = Wexlo::DAO<Wexlo::Chapter>::GetAllInfos("Chapter");
    ASSERT_TRUE(nodes && chapters);
    for (const Wexlo::Stage* node : *nodes)
        EXPECT_NE(Wexlo::DAO<Wexlo::StageLevel>::GetById(node->id), nullptr) << node->id;
    const StageManager& stages = StageManager::Instance();
    for (const Wexlo::Chapter* chapter : *chapters) {
        const int count = stages.GetMaxStageNumOfChapter(chapter->id);
        EXPECT_GE(count, 1) << chapter->id;
        EXPECT_NE(Wexlo::DAO<Wexlo::StageLevel>::GetById(StageManager::GetFirstStageLevelIdOfChapter(chapter->id)),
                  nullptr)
            << chapter->id;
        for (int n = 1; n <= count; ++n)
            EXPECT_NE(Wexlo::DAO<Wexlo::StageLevel>::GetById(100000 + chapter->id * 100 + n), nullptr)
                << chapter->id << "/" << n;
    }
}

// The loading page changes to the stage's scene by name: a missing one leaves the player on the
// loading screen for good. Lesson and side stages share the first level's ground, so they count too.
TEST_F(SampleContent, EveryStageLevelSceneExists) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    const auto levels = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    ASSERT_TRUE(levels);
    const std::filesystem::path scenes = std::filesystem::path(LONGSHOT_BUILT_CONTENT) / "scenes";
    for (const Wexlo::StageLevel* level : *levels)
        EXPECT_TRUE(std::filesystem::exists(scenes / (level->scene_name + ".json")))
            << level->id << " names " << level->scene_name;
}

TEST_F(SampleContent, EveryWeaponOnSaleOrOwnedHasItsRows) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    std::vector<int> weapons;
    for (const auto* info : Wexlo::DAO<Wexlo::WeaponInfo>::GetAllInfos("WeaponInfo").value_or(
             std::vector<const Wexlo::WeaponInfo*>{}))
        if (info->u_type == 0) weapons.push_back(info->id);
    EXPECT_FALSE(weapons.empty());
    for (const auto& owned : Wexlo::DAO<T_PlayerWeapon>::GetInfosWithSql("select * from player_weapon").value_or(
             std::vector<T_PlayerWeapon>{}))
        weapons.push_back(owned.weaponId());
    for (int id : weapons) {
        SCOPED_TRACE(id);
        const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->chapterCanUse.empty());
        for (int star = 1; star <= info->star_max; ++star)
            EXPECT_NE(Wexlo::DAO<Wexlo::WeaponStar>::GetById(star), nullptr) << "star " << star;
        EXPECT_NE(Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id), nullptr);
        for (int part = 0; part <= 5; ++part)
            EXPECT_NE(Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(Wexlo::WeaponPartInfo::PartId(id, part, 1)), nullptr)
                << "part " << part;
    }
}

// The armory's shelf: every goods row names a weapon, each order picks one row (the opening by order
// takes the first), and a model the game does not carry can be offered with its download size.
TEST_F(SampleContent, EveryShelfWeaponHasItsWeaponRowAUniqueOrderAndAModelOrASize) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    auto& downloads = FrameWork::HotUpdate::DownloadMgr::Instance();
    downloads.InitDownloadSize();
    std::map<int, int> orders;
    int shelf = 0;
    for (const auto* goods : Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem").value_or(
             std::vector<const Wexlo::PurchaseItem*>{})) {
        if (goods->shop_type != 1) continue;
        ++shelf;
        SCOPED_TRACE(goods->id);
        EXPECT_EQ(++orders[goods->order], 1) << "order " << goods->order;
        const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(goods->id);
        ASSERT_NE(info, nullptr);
        const std::string model = info->prefab_name;
        const bool carried = std::filesystem::exists(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content/weapon" /
                                                     model / ("weapon_" + model + "_UI.json"));
        std::string lower = model;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!carried) EXPECT_EQ(downloads.DownloadResourceSizeDic.count(lower), 1u) << model;
    }
    EXPECT_GE(shelf, 9);
    const Wexlo::WeaponInfo* awm = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1009);
    ASSERT_NE(awm, nullptr);
    EXPECT_EQ(downloads.DownloadResourceSizeDic.at("awm"), "65547");
}

// A soldier draws its gun among the bot weapons of its type with a power: each must be a weapon the
// battle can build.
TEST_F(SampleContent, EveryDrawableBotWeaponIsAWeapon) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    int drawable = 0;
    for (const auto* row : Wexlo::DAO<Wexlo::BotWeapon>::GetAllInfos("BotWeapon").value_or(
             std::vector<const Wexlo::BotWeapon*>{})) {
        if (row->power == 0) continue;
        ++drawable;
        EXPECT_NE(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(row->weaponid), nullptr) << "BotWeapon " << row->id;
    }
    EXPECT_GT(drawable, 0);
}

// The unit panels colour a unit's level with its title.
TEST_F(SampleContent, EveryBotTitleIsAColour) {
    ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
    DBListManager::Instance().Init();
    auto rows = Wexlo::DAO<Wexlo::BotBase>::GetAllInfos("BotBase").value_or(std::vector<const Wexlo::BotBase*>{});
    EXPECT_FALSE(rows.empty());
    for (const auto* row : rows)
        if (!row->szTitle.empty()) EXPECT_NO_THROW(Util::Parse(row->szTitle)) << "BotBase " << row->id;
}

}  // namespace
