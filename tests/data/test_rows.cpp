// Player rows against the built schema: every table has its row class, the class walks the schema's
// columns in order, and its row text survives the trip through a row map.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "data/DataStore.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "data/rows/T_PlayerDailyStats.h"
#include "data/rows/T_PlayerPurchaseOrder.h"
#include "engine/core/Log.h"
#include "progression/signin/T_PlayerSigned.h"

namespace {

// A visitor for a row class's Columns walk. It keeps the column names in the order of the calls
// and ignores the fields, whose type is a template parameter because it differs from column to
// column.
struct NameCollector {
    std::vector<std::string> names;
    template <class F>
    void operator()(const char* column, F&) {
        names.push_back(column);
    }
};

// Hides the row type behind a plain list and a function, so that all row classes fit in one map
// and one loop can check them.
struct RowClass {
    std::vector<std::string> columns;                            // in the class's order
    std::function<std::string(const Wexlo::RowMap&)> roundTrip;  // fill from a map, give the row text
};

// Walks a default row once for the names. The returned function builds a new row on each call, so
// no value from an earlier call can hide a column that was not filled.
template <class T>
RowClass Of() {
    NameCollector collector;
    T row;
    T::Columns(row, collector);
    return {collector.names, [](const Wexlo::RowMap& map) {
                T fresh;
                fresh.InitWithAttributes(map);
                return fresh.ToString();
            }};
}

// Pairs each table with its row class and a sample row text; a new player table needs an entry
// here. The text must have one field per schema column, and a value must not contain '|', which
// Split would cut. The map is built on first use and returned by reference.
const std::map<std::string, std::pair<RowClass, std::string>>& Classes() {
    static const std::map<std::string, std::pair<RowClass, std::string>> classes = {
        {"player", {Of<T_Player>(), "39|1|0|0|Sniper|205001|0|0|3|120|25|30|0|0|1700000000|0|tok|0|45"}},
        {"player_money", {Of<T_PlayerMoney>(), "39|3000000000|35|0|-7"}},
        {"player_stage_level",
         {Of<T_PlayerStageLevel>(), "39|100101|1|{\"kill\":1, \"time\":0}|0|950|45|1|0"}},
        {"player_gve_stage", {Of<T_PlayerGveStage>(), "39|200101|45|2|800"}},
        {"player_multiple_stage", {Of<T_PlayerMultipleStage>(), "39|500101|1|0|0"}},
        {"player_challenge", {Of<T_PlayerChallenge>(), "39|1|2|3|4|5|6|7|8|9|10|11"}},
        {"player_daily_task", {Of<T_PlayerDailyTask>(), "39|7|1|1|1|3|2|1|2"}},
        {"player_main_task", {Of<T_PlayerMainTask>(), "39|1001|0|4|0|2"}},
        {"player_achivement", {Of<T_PlayerAchivement>(), "39|12|1|5|0|0"}},
        {"player_module_status", {Of<T_PlayerMouduleStatus>(), "39|100|2024|5|17|3|0|0"}},
        {"player_daily_stats", {Of<T_PlayerDailyStats>(), "39|121|2|1700000000|3|1700000100|1"}},
        {"player_puchase_limit_record", {Of<T_PlayerPuchaseLimitRecord>(), "39|70001|2|1700000000"}},
        {"player_purchase_order", {Of<T_PlayerPurchaseOrder>(), "GPA.7|pack.1|1700000000"}},
        {"player_purchase_buy",
         {Of<T_PlayerPurchaseBuy>(), "4|pack.1|package pop-up|{\"gold\":3000}|1700000000"}},
        {"player_Tutorial", {Of<T_PlayerTutorial>(), "2|5"}},
        {"player_weapon", {Of<T_PlayerWeapon>(), "1001|39|1001|1|1|0|0|2|1|1|1|1|1|1|7|0|0|0|0|0|0|0|0|0|0"}},
        {"player_skill", {Of<T_PlayerSkill>(), "12001|39|12001|1|1|0|0|1|1|1|1|1|1|1|7|0|0|0|0"}},
        {"player_consumable", {Of<T_PlayerConsumable>(), "39|3001|3|1|2"}},
        {"player_material", {Of<T_PlayerMaterial>(), "39|5001|4"}},
        {"player_fragment", {Of<T_PlayerFragment>(), "39|4001|9"}},
        {"player_decoration", {Of<T_PlayerDecoration>(), "39|8001|1"}},
        {"player_force", {Of<T_PlayerForce>(), "39|1001|1002|1|2|3|4|5|0|3001|0|0"}},
        {"player_team", {Of<T_PlayerTeam>(), "39|1|2|3|4|5|6|7|8|9"}},
        {"player_lansq", {Of<T_PlayerLansq>(), "1001|39|3001|2|10|1|0|7"}},
        {"player_lansq_force", {Of<T_PlayerLansqForce>(), "1001|39|1001|0|1|1|1|1|1"}},
        {"player_signed", {Of<T_PlayerSigned>(), "39|340|12|3|0|5"}},
    };
    return classes;
}

// Cuts a row text into its fields, keeping the empty ones: "1||2" gives three fields, the middle
// one empty.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    while (std::getline(in, field, '|')) fields.push_back(field);
    // getline reports no field after a final '|', so "5|" would give one field instead of two. An
    // empty text gives none.
    if (!text.empty() && text.back() == '|') fields.push_back("");
    return fields;
}

TEST(PlayerRows, EveryRowClassMatchesTheBuiltSchemaAndRoundTripsItsText) {
    std::ifstream in(std::string(LONGSHOT_BUILT_CONTENT) + "/PlayerTableSchame.txt");
    std::stringstream text;
    text << in.rdbuf();
    auto& store = DataStore::Instance();
    // A file that could not be opened leaves the text empty, and the test stops here rather than
    // looping over no tables.
    ASSERT_TRUE(store.InitPlayerTablesFromText(text.str()));
    // Equal sizes, together with finding every schema table in the map below, mean that neither
    // side has a table the other lacks.
    ASSERT_EQ(store.PlayerTables().size(), Classes().size());
    for (const auto& [table, desc] : store.PlayerTables()) {
        SCOPED_TRACE(table);
        auto found = Classes().find(table);
        ASSERT_NE(found, Classes().end());
        const auto& [rowClass, rowText] = found->second;
        std::vector<std::string> schemaColumns;
        for (const auto& [column, type] : desc.columns) schemaColumns.push_back(column);
        // Names and order must both agree. The row text has no names, so two swapped columns would
        // silently exchange their values.
        EXPECT_EQ(rowClass.columns, schemaColumns);
        // The keys lead the row text, in key order.
        for (size_t i = 0; i < desc.primaryKeys.size(); ++i) EXPECT_EQ(desc.primaryKeys[i], schemaColumns[i]);

        auto fields = Split(rowText);
        // The loop below indexes the columns by field number, so a mismatch has to stop the test
        // before it.
        ASSERT_EQ(fields.size(), desc.columns.size());
        Wexlo::RowMap map;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Converts the field by its column's schema type. The table name goes along too;
            // player_money's gold of 3000000000 does not fit 32 bits and has to survive.
            auto value = DataStore::getColumnValue(desc.columns[i].second, fields[i], table, true);
            ASSERT_TRUE(value) << desc.columns[i].first;
            map[desc.columns[i].first] = *value;
        }
        // The map is keyed by column name, so the original text comes back only if the class reads
        // each column under its own name and writes it in its own place.
        EXPECT_EQ(rowClass.roundTrip(map), rowText);
    }
}

TEST(PlayerRows, AbsentValuesWriteEmptyFieldsAndMissingColumnsAreProgrammingErrors) {
    T_Player player;
    player.Id(39);
    const std::string text = player.ToString();
    // Unset numbers are written as 0 and unset texts as nothing. The two empty fields are the 5th
    // and 17th, name and token, and they still count towards the 19.
    EXPECT_EQ(text, "39|0|0|0||0|0|0|0|0|0|0|0|0|0|0||0|0");
    EXPECT_EQ(Split(text).size(), 19u);

    T_PlayerConsumable item;
    // An integer field accepts an int, an int64_t that fits and a double, here 2 and 1.0. A column
    // that is present with an empty value becomes 0.
    item.InitWithAttributes({{"player_id", 39},
                             {"prop_id", 3001},
                             {"count", int64_t{2}},
                             {"equiped", 1.0},
                             {"equiped_count", std::any()}});
    EXPECT_EQ(item.ToString(), "39|3001|2|1|0");
    EXPECT_EQ(T_PlayerTutorial().ToString(), "0|0");

    T_PlayerMouduleStatus status;
    // The map has no int1 to int6. A column missing from the map throws, unlike one that is there
    // without a value.
    EXPECT_THROW(status.InitWithAttributes({{"player_id", 39}, {"type", 100}}), AssertException);
    T_PlayerMaterial material;
    // The value is 2 to the power of 40, whose low 32 bits are all 0. Cutting it down to an int
    // would quietly store a count of 0, so the row class throws instead.
    EXPECT_THROW(
        material.InitWithAttributes({{"player_id", 39}, {"prop_id", 1}, {"count", int64_t{1} << 40}}),
        AssertException);
    // Text in a number column throws too; it is not read as 0.
    EXPECT_THROW(
        material.InitWithAttributes({{"player_id", 39}, {"prop_id", 1}, {"count", std::string("x")}}),
        AssertException);
}

}  // namespace
