#pragma once
// The registry of player table names that listeners subscribe to.
#include <string>

enum class PlayerDBTableNameIndex {
    user = 0,
    player,
    player_lansq_force,
    player_friend,
    player_pvp_rank,
    player_daily_task,
    player_main_task,
    player_daily_stats,
    player_decoration,
    player_stage_level,
    player_settings,
    player_money,
    player_force,
    player_team,
    player_consumable,
    player_material,
    player_fragment,
    player_weapon,
    player_lansq,
    player_module_status,
    player_avatar,
    player_signed,
    player_event_item,
    player_gve_stage,
    player_skill,
    player_achivement,
    player_challenge,
    player_multiple_stage,
    table_count,
};

class PlayerDBTableNames {
public:
    // The name at idx; an index outside the registry gives the empty text (and a log line).
    static std::string GetTableName(PlayerDBTableNameIndex idx);
    static std::string GetTableName(int idx);
};
