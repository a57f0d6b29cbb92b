#pragma once
// The role record of the player, built from the joined player rows, with its rank statistics.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/RowMap.h"
#include "data/rows/T_Player.h"

// The player's rank statistics; the display names and thresholds are never set.
class UserRankData {
public:
    // Fills the derived values: an empty PvP experience counts 1000, the win rate from last20.
    void Init() { UpdateData(); }

    // --- texts ---
    std::string KDRate() const;  // kills / (deaths + 1), one decimal
    std::string WinRate() const;  // the win rate in percent, one decimal, "%"
    std::string DescPvpRankLv() const;   // "(pvpXp/NextPvpRankLv)"
    std::string DescRankLv() const;      // "(rankXp/NextRankLv)"
    std::string DescTPvpRankLv() const;  // "(todayPvpRankXp/todayFullPvpxp)"
    std::string DescTRankLv() const;     // "(todayRankXp/todayFullRankxp)"
    // "(todayWinTime/todayWinTimesMax)", lowering a stored count above the maximum to it.
    std::string DescTWinLimit();

    // Reads the rank columns of a joined row.
    void InitWithDB(const Wexlo::RowMap& row);

    int pvpXp = 0, pvpRank = 0, pvpRank1 = 0, rankXp = 0, rankLevel = 0, rankLevel1 = 0;
    int todayPvpRankXp = 0, todayRankXp = 0, todayWinTime = 0, totalWinTime = 0;
    int killCount = 0, deadCount = 0;
    std::string last20;  // the last results, "1" a win, joined by ","
    std::string PvpRankName, NextPvpRankName, RankName, NextRankName;
    int NextPvpRankLv = 0, NextRankLv = 0, todayFullPvpxp = 0, todayFullRankxp = 0, todayWinTimesMax = 0;
    float winRate = 0;  // 0 ... 1

private:
    void UpdateData();
};

// A daily-stats slot of the role record; nothing fills or reads it.
class PlayerDailyStats {
public:
    int day = 0;
    int ep_bought = 0;
};

class UserRoleSrvData {
public:
    // --- building ---
    // The role of the player from the joined player, force, team, user, rank and money rows;
    // nothing when the query yields no row (one of those rows is missing). Stores the time zone.
    static std::optional<UserRoleSrvData> CreateWithPlayerDB();
    // The first "player" row.
    static std::optional<T_Player> SelectPlayerTableData();

    int id = 0;           // the player id
    int skin = 0;         // 205001 for a row without one
    int hat = 0, mask = 0;
    std::string name;
    std::string icon;     // of "user"
    int lv = 0;           // level
    int exp = 0;          // experience within the level
    int ep = 0;           // energy
    int64_t gold = 0;
    int ep_update = 0;    // energy cap kept with the row
    int64_t diamond = 0;
    int64_t pvpgold = 0;
    int64_t clggold = 0;  // challenge gold (the holiday currency)
    int vip = 0;
    int primary = 0, secondary = 0, tertiary = 0;                  // weapons of the force
    int primarySkill = 0, secondarySkill = 0, tertiaryskill = 0;  // battle props of the force
    int diamond_acc = 0;
    std::array<int, 5> equips{};  // helmet, vest, uniform, boot, glove levels
    std::array<int, 6> slots{};   // team slots 1 ... 6
    int pvp_xp = 0;
    int tz = 0;           // time-zone offset of "user"
    int create_time = 0;  // Unix seconds
    int gid = 0;
    UserRankData rankData;
    PlayerDailyStats dailyStats;
};
