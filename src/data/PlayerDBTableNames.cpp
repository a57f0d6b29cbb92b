/*
 * Maps a table index to its name by position in one constant array, after a range check.
 */
#include "data/PlayerDBTableNames.h"

#include <array>

namespace {

// Each name stands at the position of its enumerator: player_money is 11 and finds the twelfth
// name. An enumerator added without a name would leave a null pointer at the end, from which no
// std::string can be built.
constexpr std::array<const char*, static_cast<size_t>(PlayerDBTableNameIndex::table_count)> kNames = {
    "user",
    "player",
    "player_lansq_force",
    "player_friend",
    "player_pvp_rank",
    "player_daily_task",
    "player_main_task",
    "player_daily_stats",
    "player_decoration",
    "player_stage_level",
    "player_settings",
    "player_money",
    "player_force",
    "player_team",
    "player_consumable",
    "player_material",
    "player_fragment",
    "player_weapon",
    "player_lansq",
    "player_module_status",
    "player_avatar",
    "player_signed",
    "player_event_item",
    "player_gve_stage",
    "player_skill",
    "player_achivement",
    "player_challenge",
    "player_multiple_stage",
};

}  // namespace

std::string PlayerDBTableNames::GetTableName(PlayerDBTableNameIndex idx) {
    return GetTableName(static_cast<int>(idx));
}

std::string PlayerDBTableNames::GetTableName(int idx) {
    // "PlayerDBTableNameIndex={0} error" goes to the game's logging front, which writes nothing.
    if (idx < 0 || idx >= static_cast<int>(kNames.size())) return "";
    return kNames[static_cast<size_t>(idx)];
}
