/*
 * Loads the player's role from one joined query and derives the rank statistics from that same
 * row. The rank columns must be read before Init runs, since it works on the values just loaded.
 * Loading also has an effect outside the record: the user's time zone is saved through
 * LocalDataManager. The text methods format the numbers on demand.
 */
#include "services/srvdata/UserRoleSrvData.h"

#include <algorithm>
#include <cstdio>

#include "common/ToolUtil.h"

#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/LocalDataManager.h"
#include "services/srvdata/RowValues.h"

namespace {

// The conditions name no player id, so the caller takes the first joined row. Of "user" only icon
// and tz are selected, which keeps its id out of the result.
const char* kRoleQuery =
    "select p.*, u.icon, u.tz, pf.*, pt.*, pm.*, ppr.* from player as p, player_force as pf, player_team as pt, "
    "user as u, player_pvp_rank as ppr, player_money as pm where p.id=pf.player_id and p.id=pt.player_id and "
    "p.uid = u.id and pm.player_id=p.id and p.id=ppr.player_id";

std::string Fraction(int have, int of) {
    // Nothing is divided, so a maximum of 0 simply prints as "(5/0)".
    return "(" + std::to_string(have) + "/" + std::to_string(of) + ")";
}

std::string OneDecimal(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

// --- UserRankData ---

void UserRankData::UpdateData() {
    // Only the rank data gets this default; the role's own pvp_xp, read from the same column,
    // keeps its 0.
    if (pvpXp == 0) pvpXp = 1000;
    // Reset before the early return, so a player without results ends at 0 and the division below
    // never sees an empty list.
    winRate = 0;
    if (last20.empty()) return;
    const std::vector<std::string> parts = ToolUtil::Split(last20, ',');
    const auto wins = std::count(parts.begin(), parts.end(), "1");
    // The share is taken over the results present, not over a fixed 20: "1,0,1,1" gives 3 / 4 =
    // 0.75, shown by WinRate as "75.0%". Without the casts the integer division would drop the
    // fraction.
    winRate = static_cast<float>(wins) / static_cast<float>(parts.size());
}

std::string UserRankData::KDRate() const {
    // The added death keeps the divisor above 0 for a player who never died: 7 kills and 2 deaths
    // give 7 / 3, shown as "2.3".
    return OneDecimal(static_cast<float>(killCount) / static_cast<float>(deadCount + 1));
}

std::string UserRankData::WinRate() const {
    return OneDecimal(winRate * 100.0f) + "%";
}

std::string UserRankData::DescPvpRankLv() const {
    return Fraction(pvpXp, NextPvpRankLv);
}

std::string UserRankData::DescRankLv() const {
    return Fraction(rankXp, NextRankLv);
}

std::string UserRankData::DescTPvpRankLv() const {
    return Fraction(todayPvpRankXp, todayFullPvpxp);
}

std::string UserRankData::DescTRankLv() const {
    return Fraction(todayRankXp, todayFullRankxp);
}

std::string UserRankData::DescTWinLimit() {
    // The clamp changes the field itself, which is why this method is not const like the other
    // texts.
    if (todayWinTime > todayWinTimesMax) todayWinTime = todayWinTimesMax;
    return Fraction(todayWinTime, todayWinTimesMax);
}

void UserRankData::InitWithDB(const Wexlo::RowMap& row) {
    pvpXp = srvdata::RowInt(row, "pvp_xp");
    pvpRank = srvdata::RowInt(row, "pvp_rank");
    rankXp = srvdata::RowInt(row, "rank_xp");
    rankLevel = srvdata::RowInt(row, "rank_level");
    todayRankXp = srvdata::RowInt(row, "today_rank_xp");
    todayPvpRankXp = srvdata::RowInt(row, "today_pvp_xp");
    todayWinTime = srvdata::RowInt(row, "today_gold_match_count");
    totalWinTime = srvdata::RowInt(row, "won_count");
    killCount = srvdata::RowInt(row, "kills");
    deadCount = srvdata::RowInt(row, "death");
    last20 = srvdata::RowText(row, "last20");
}

// --- UserRoleSrvData ---

std::optional<UserRoleSrvData> UserRoleSrvData::CreateWithPlayerDB() {
    auto rows = DataStore::Instance().Query(kRoleQuery);
    // A failed query and an empty result look the same to the caller.
    if (!rows || rows->empty()) return std::nullopt;
    const Wexlo::RowMap& row = rows->front();

    UserRoleSrvData role;
    role.id = srvdata::RowInt(row, "id");
    role.skin = srvdata::RowInt(row, "skin");
    if (role.skin == 0) role.skin = 205001;
    role.name = srvdata::RowText(row, "name");
    role.icon = srvdata::RowText(row, "icon");
    role.lv = srvdata::RowInt(row, "level");
    role.exp = srvdata::RowInt(row, "exp");
    role.ep = srvdata::RowInt(row, "ep");
    role.gold = srvdata::RowInt64(row, "gold");
    role.ep_update = srvdata::RowInt(row, "ep_update");
    role.diamond = srvdata::RowInt64(row, "diamond");
    role.clggold = srvdata::RowInt64(row, "clg_gold");
    role.vip = srvdata::RowInt(row, "vip");
    role.primary = srvdata::RowInt(row, "primary");
    role.secondary = srvdata::RowInt(row, "secondary");
    role.tertiary = srvdata::RowInt(row, "tertiary");
    role.primarySkill = srvdata::RowInt(row, "primaryskill");
    role.secondarySkill = srvdata::RowInt(row, "secondaryskill");
    role.tertiaryskill = srvdata::RowInt(row, "tertiaryskill");
    role.diamond_acc = srvdata::RowInt(row, "diamond_acc");
    const char* equips[] = {"lv_helmet", "lv_vest", "lv_uniform", "lv_boot", "lv_glove"};
    for (size_t i = 0; i < role.equips.size(); ++i) role.equips[i] = srvdata::RowInt(row, equips[i]);
    for (size_t i = 0; i < role.slots.size(); ++i)
        role.slots[i] = srvdata::RowInt(row, ("slot" + std::to_string(i + 1)).c_str());
    role.pvp_xp = srvdata::RowInt(row, "pvp_xp");
    role.tz = srvdata::RowInt(row, "tz");
    role.create_time = srvdata::RowInt(row, "create_time");
    role.gid = srvdata::RowInt(row, "gid");

    LocalDataManager::Instance().SaveUserTimeZone(role.tz);
    role.rankData.InitWithDB(row);
    // Called before InitWithDB, this would see an empty last20 and leave the win rate at 0.
    role.rankData.Init();

    // Needs role.id from above. If this query fails or finds nothing, pvpgold stays 0 and the role
    // is still returned.
    if (auto money = DataStore::Instance().Query("select pvp_gold from player_money where player_id=?", {role.id});
        money && !money->empty())
        role.pvpgold = srvdata::RowInt64(money->front(), "pvp_gold");
    return role;
}

std::optional<T_Player> UserRoleSrvData::SelectPlayerTableData() {
    return Wexlo::DAO<T_Player>::GetInfoWithSql("select p.* from player as p ");
}
