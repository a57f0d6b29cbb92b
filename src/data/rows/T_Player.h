#pragma once
// The role row and the money row of the player, with the operations the services apply to them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/SqlDataBase.h"
#include "data/rows/ProgressRows.h"

// Table "player": the player's role; the id column is the inherited id.
class T_Player : public Wexlo::PlayerRow<T_Player> {
public:
    static constexpr std::string_view ClassName = "T_Player";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("uid", s.uid_), v("gid", s.gid_), v("ot", s.ot_), v("name", s.name_),
            v("skin", s.skin_);
        v("hat", s.hat_), v("mask", s.mask_), v("level", s.level_), v("exp", s.exp_), v("ep", s.ep_);
        v("ep_update", s.ep_update_), v("vip", s.vip_), v("diamond_acc", s.diamond_acc_);
        v("create_time", s.create_time_), v("status", s.status_), v("token", s.token_);
        v("blocked", s.blocked_), v("last_login", s.last_login_);
    }

    // --- operations ---
    // Adds experience and climbs the "ActorUpgrade" levels; returns the levels gained, -1 for a
    // negative amount. Changed level achievements are appended to updateAchiveList.
    int addExp(int paraExp, AchivementList& updateAchiveList);
    // Refills the energy and its cap to the VIP energy cap; returns the new energy.
    int addEPByDaimond();

    // --- columns ---
    int Id() const { return id; }
    void Id(int v) { id = v; }
    int Uid() const { return uid_; }
    void Uid(int v) { uid_ = v; }
    int Gid() const { return gid_; }
    void Gid(int v) { gid_ = v; }
    int Ot() const { return ot_; }
    void Ot(int v) { ot_ = v; }
    const std::string& Name() const { return name_; }
    void Name(const std::string& v) { name_ = v; }
    int Skin() const { return skin_; }
    void Skin(int v) { skin_ = v; }
    int Hat() const { return hat_; }
    void Hat(int v) { hat_ = v; }
    int Mask() const { return mask_; }
    void Mask(int v) { mask_ = v; }
    int Level() const { return level_; }
    void Level(int v) { level_ = v; }
    int Exp() const { return exp_; }
    void Exp(int v) { exp_ = v; }
    int ep() const { return ep_; }
    void ep(int v) { ep_ = v; }
    int Ep_update() const { return ep_update_; }
    void Ep_update(int v) { ep_update_ = v; }
    int Vip() const { return vip_; }
    void Vip(int v) { vip_ = v; }
    int Diamond_acc() const { return diamond_acc_; }
    void Diamond_acc(int v) { diamond_acc_ = v; }
    int Create_time() const { return create_time_; }
    void Create_time(int v) { create_time_ = v; }
    int Status() const { return status_; }
    void Status(int v) { status_ = v; }
    const std::string& Token() const { return token_; }
    void Token(const std::string& v) { token_ = v; }
    int Blocked() const { return blocked_; }
    void Blocked(int v) { blocked_ = v; }
    int Last_login() const { return last_login_; }
    void Last_login(int v) { last_login_ = v; }

private:
    int uid_ = 0, gid_ = 0, ot_ = 0;
    std::string name_;
    int skin_ = 0;  // 0: the default appearance
    int hat_ = 0, mask_ = 0;
    int level_ = 0;  // "ActorUpgrade" id, from 1
    int exp_ = 0;    // experience within the current level
    int ep_ = 0;
    int ep_update_ = 0;  // energy cap
    int vip_ = 0, diamond_acc_ = 0;
    int create_time_ = 0;  // Unix seconds
    int status_ = 0;
    std::string token_;
    int blocked_ = 0;
    int last_login_ = 0;  // day of the year of the last login
};

// Table "player_money": the currencies, 64-bit amounts.
class T_PlayerMoney : public Wexlo::PlayerRow<T_PlayerMoney> {
public:
    static constexpr std::string_view ClassName = "T_PlayerMoney";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_), v("gold", s.gold_), v("diamond", s.diamond_),
            v("pvp_gold", s.pvp_gold_);
        v("clg_gold", s.clg_gold_);
    }

    // --- operations: 0 on success, -1 and no change for a negative amount ---
    // Battle gold is raised by the VIP gold bonus.
    int addGold(int64_t addGold, bool isBattle);
    int adddDiamond(int64_t adddDiamond);
    int addClgGold(int64_t addCertificate);

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int64_t Gold() const { return gold_; }
    void Gold(int64_t v) { gold_ = v; }
    int64_t Diamond() const { return diamond_; }
    void Diamond(int64_t v) { diamond_ = v; }
    int64_t Pvp_gold() const { return pvp_gold_; }
    void Pvp_gold(int64_t v) { pvp_gold_ = v; }
    int64_t Clg_gold() const { return clg_gold_; }
    void Clg_gold(int64_t v) { clg_gold_ = v; }

private:
    int player_id_ = 0;
    int64_t gold_ = 0, diamond_ = 0, pvp_gold_ = 0;
    int64_t clg_gold_ = 0;  // challenge gold
};
