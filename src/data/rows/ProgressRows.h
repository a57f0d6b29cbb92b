/*
 * Holds player rows for ten tables, with members that start at zero or empty. Each class passes
 * its private members to a visitor through a static Columns template, which puts every column name
 * beside the member that holds its value. Other code works through accessors, where one name reads
 * without an argument and assigns with one. A setter only assigns: it checks no range, adjusts no
 * related column and saves nothing. Two classes have getters alone and receive their values
 * through Columns. AchivementList carries changed achievement rows between calls as shared
 * objects.
 */
#pragma once
// Player rows of progress: stages, challenge, tasks, achievements, module status, limits, tutorial.
// Each class lists its columns once, in row-text order; the fill and the row text follow from it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/SqlDataBase.h"

// Table "player_stage_level": one row per main stage started.
class T_PlayerStageLevel : public Wexlo::PlayerRow<T_PlayerStageLevel> {
public:
    static constexpr std::string_view ClassName = "T_PlayerStageLevel";
    // S is deduced, so one list serves both a const row, whose members v can only read, and a
    // mutable row, whose members v can assign. V& needs a named visitor object, which can
    // therefore carry state such as a position from one column to the next. A new column needs a
    // member with a default and a call at its proper place in this sequence.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("stage_level_id", s.stage_level_id_);
        v("status", s.status_);
        // This is the one text column among these rows. A visitor that accepts only int does not
        // compile for this class.
        v("stars", s.stars_);
        v("times", s.times_);
        v("score", s.score_);
        v("day", s.day_);
        v("reset", s.reset_);
        v("sc", s.sc_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Stage_level_id() const { return stage_level_id_; }
    void Stage_level_id(int v) { stage_level_id_ = v; }
    int Status() const { return status_; }
    void Status(int v) { status_ = v; }
    // Returns a reference into the row, not a copy. It must not outlive the row, and it shows the
    // new text after a later Stars(v).
    const std::string& Stars() const { return stars_; }
    void Stars(const std::string& v) { stars_ = v; }
    int Times() const { return times_; }
    void Times(int v) { times_ = v; }
    int Score() const { return score_; }
    void Score(int v) { score_ = v; }
    int Day() const { return day_; }
    void Day(int v) { day_ = v; }
    int Reset() const { return reset_; }
    void Reset(int v) { reset_ = v; }
    int Sc() const { return sc_; }
    void Sc(int v) { sc_ = v; }

private:
    // The initialisers give defined values to a row that has not been filled. Without them, the
    // int members of a plainly declared row would be indeterminate.
    int player_id_ = 0;
    int stage_level_id_ = 0;
    int status_ = 0;
    std::string stars_;
    int times_ = 0;
    int score_ = 0;
    int day_ = 0;
    int reset_ = 0;
    int sc_ = 0;
};

// Table "player_gve_stage": one row per blacklist stage started (day is written before count and score).
class T_PlayerGveStage : public Wexlo::PlayerRow<T_PlayerGveStage> {
public:
    static constexpr std::string_view ClassName = "T_PlayerGveStage";
    // For player 7, stage 4, day 12, count 3 and score 450, v receives 7, 4, 12, 3, 450. All five
    // are int, so swapping two calls still compiles, but anything that reads by position would
    // then exchange their values.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("stage_id", s.stage_id_);
        v("day", s.day_);
        v("count", s.count_);
        v("score", s.score_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Stage_id() const { return stage_id_; }
    void Stage_id(int v) { stage_id_ = v; }
    int Day() const { return day_; }
    void Day(int v) { day_ = v; }
    int Count() const { return count_; }
    void Count(int v) { count_ = v; }
    int Score() const { return score_; }
    void Score(int v) { score_ = v; }

private:
    int player_id_ = 0;
    int stage_id_ = 0;
    int day_ = 0;
    int count_ = 0;
    int score_ = 0;
};

// Table "player_multiple_stage": one row per multi-kill stage started.
class T_PlayerMultipleStage : public Wexlo::PlayerRow<T_PlayerMultipleStage> {
public:
    static constexpr std::string_view ClassName = "T_PlayerMultipleStage";
    // count, win and lose are separate columns, and nothing here ties count to win + lose. Code
    // that records a result sets each of the columns it affects.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("stage_level_id", s.stage_level_id_);
        v("count", s.count_);
        v("win", s.win_);
        v("lose", s.lose_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    // The capitals differ from Stage_level_id in T_PlayerStageLevel, although both read a column
    // named stage_level_id. A template over both rows cannot use one accessor name.
    int Stage_Level_ID() const { return stage_level_id_; }
    void Stage_Level_ID(int v) { stage_level_id_ = v; }
    int Count() const { return count_; }
    void Count(int v) { count_ = v; }
    int Win() const { return win_; }
    void Win(int v) { win_ = v; }
    int Lose() const { return lose_; }
    void Lose(int v) { lose_ = v; }

private:
    int player_id_ = 0;
    int stage_level_id_ = 0;
    int count_ = 0;
    int win_ = 0;
    int lose_ = 0;
};

// Table "player_challenge": the challenge record, one row per player.
class T_PlayerChallenge : public Wexlo::PlayerRow<T_PlayerChallenge> {
public:
    static constexpr std::string_view ClassName = "T_PlayerChallenge";
    // The spelling "lastest" belongs to the column names handed to v, so correcting a string
    // changes the column, while renaming a member does not. max_index comes after clg_gold and not
    // beside max_score; its place in the sequence matters more than the grouping.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("lastest_index", s.lastest_index_);
        v("lastest_score", s.lastest_score_);
        v("max_score", s.max_score_);
        v("update_time", s.update_time_);
        v("day", s.day_);
        v("gold", s.gold_);
        v("clg_gold", s.clg_gold_);
        v("max_index", s.max_index_);
        v("week", s.week_);
        v("week_index", s.week_index_);
        v("week_score", s.week_score_);
    }

    // --- columns ---
    int playerId() const { return player_id_; }
    void playerId(int v) { player_id_ = v; }
    int lastestIndex() const { return lastest_index_; }
    void lastestIndex(int v) { lastest_index_ = v; }
    int lastestScore() const { return lastest_score_; }
    void lastestScore(int v) { lastest_score_ = v; }
    int maxScore() const { return max_score_; }
    // Assigns without comparing. With a stored maximum of 900, lastestScore(750) leaves 900 alone,
    // but maxScore(750) lowers it to 750, so a caller that keeps a best value compares first. The
    // same holds for maxIndex.
    void maxScore(int v) { max_score_ = v; }
    int updateTime() const { return update_time_; }
    void updateTime(int v) { update_time_ = v; }
    int day() const { return day_; }
    void day(int v) { day_ = v; }
    int gold() const { return gold_; }
    void gold(int v) { gold_ = v; }
    // An int here, while clg_gold in T_PlayerMoney is 64-bit. An amount above 2147483647 fits
    // there but not in this column.
    int clgGold() const { return clg_gold_; }
    void clgGold(int v) { clg_gold_ = v; }
    int maxIndex() const { return max_index_; }
    void maxIndex(int v) { max_index_ = v; }
    int week() const { return week_; }
    // Leaves weekIndex and weekScore as they were. If they are to start over with a new week, they
    // need calls of their own.
    void week(int v) { week_ = v; }
    int weekIndex() const { return week_index_; }
    void weekIndex(int v) { week_index_ = v; }
    int weekScore() const { return week_score_; }
    void weekScore(int v) { week_score_ = v; }

private:
    int player_id_ = 0;
    int lastest_index_ = 0;
    int lastest_score_ = 0;
    int max_score_ = 0;
    int update_time_ = 0;
    int day_ = 0;
    int gold_ = 0;
    int clg_gold_ = 0;
    int max_index_ = 0;
    int week_ = 0;
    int week_index_ = 0;
    int week_score_ = 0;
};

// Table "player_daily_task": one row per daily task (status 1 open, 2 claimable, 3 claimed).
class T_PlayerDailyTask : public Wexlo::PlayerRow<T_PlayerDailyTask> {
public:
    static constexpr std::string_view ClassName = "T_PlayerDailyTask";
    // status closes the list, after the three params. T_PlayerAchivement places it before them, so
    // the two lists are not interchangeable.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("task_id", s.task_id_);
        v("series", s.series_);
        v("degree", s.degree_);
        v("day", s.day_);
        v("param1", s.param1_);
        v("param2", s.param2_);
        v("param3", s.param3_);
        v("status", s.status_);
    }

    // --- columns ---
    int PlayerId() const { return player_id_; }
    void PlayerId(int v) { player_id_ = v; }
    int TaskId() const { return task_id_; }
    void TaskId(int v) { task_id_ = v; }
    int Series() const { return series_; }
    void Series(int v) { series_ = v; }
    int Degree() const { return degree_; }
    void Degree(int v) { degree_ = v; }
    int Day() const { return day_; }
    void Day(int v) { day_ = v; }
    int Param1() const { return param1_; }
    void Param1(int v) { param1_ = v; }
    int Param2() const { return param2_; }
    void Param2(int v) { param2_ = v; }
    int Param3() const { return param3_; }
    void Param3(int v) { param3_ = v; }
    int Status() const { return status_; }
    // Enforces no sequence: Status(3) takes an open task from 1 straight to 3. Passing through 2
    // first is the caller's rule to keep.
    void Status(int v) { status_ = v; }

private:
    int player_id_ = 0;
    int task_id_ = 0;
    int series_ = 0;
    int degree_ = 0;
    int day_ = 0;
    int param1_ = 0;
    int param2_ = 0;
    int param3_ = 0;
    // Starts at 0, which is none of the listed values 1 to 3. A row created in code counts as open
    // only after Status(1).
    int status_ = 0;
};

// Table "player_main_task": one row per main task (same status values); no service writes it.
class T_PlayerMainTask : public Wexlo::PlayerRow<T_PlayerMainTask> {
public:
    static constexpr std::string_view ClassName = "T_PlayerMainTask";
    // There are no setters below, so a visitor given a mutable row is the way values reach the
    // individual members. A visitor given a const row can only read them.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("task_id", s.task_id_);
        v("param1", s.param1_);
        v("param2", s.param2_);
        v("param3", s.param3_);
        v("status", s.status_);
    }

    // --- columns ---
    int PlayerId() const { return player_id_; }
    int TaskId() const { return task_id_; }
    int Param1() const { return param1_; }
    int Param2() const { return param2_; }
    int Param3() const { return param3_; }
    int Status() const { return status_; }

private:
    int player_id_ = 0;
    int task_id_ = 0;
    int param1_ = 0;
    int param2_ = 0;
    int param3_ = 0;
    int status_ = 0;
};

// Table "player_achivement": one row per achievement the player has.
class T_PlayerAchivement : public Wexlo::PlayerRow<T_PlayerAchivement> {
public:
    static constexpr std::string_view ClassName = "T_PlayerAchivement";
    // An achievement 12 with status 1 and params 5, 0, 0 is visited as 12, 1, 5, 0, 0 after the
    // player id. In the order of the task rows it would come as 12, 5, 0, 0, 1, and since all are
    // int, the compiler would not notice the exchange.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("achive_id", s.achive_id_);
        v("status", s.status_);
        v("param1", s.param1_);
        v("param2", s.param2_);
        v("param3", s.param3_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Achive_id() const { return achive_id_; }
    void Achive_id(int v) { achive_id_ = v; }
    int Status() const { return status_; }
    // If the row is in an AchivementList, the change shows through each entry that points to it,
    // because the list holds shared pointers. Code that needs the status as it was at one moment
    // copies the value out.
    void Status(int v) { status_ = v; }
    int Param1() const { return param1_; }
    void Param1(int v) { param1_ = v; }
    int Param2() const { return param2_; }
    void Param2(int v) { param2_ = v; }
    int Param3() const { return param3_; }
    void Param3(int v) { param3_ = v; }

private:
    int player_id_ = 0;
    int achive_id_ = 0;
    int status_ = 0;
    int param1_ = 0;
    int param2_ = 0;
    int param3_ = 0;
};

// The achievement rows one request changed, in the order of the changes; a row changed twice is
// listed twice as the same object, so both entries carry its final values.
using AchivementList = std::vector<std::shared_ptr<T_PlayerAchivement>>;

// Table "player_module_status": the stored module-status record, one row per player and type.
class T_PlayerMouduleStatus : public Wexlo::PlayerRow<T_PlayerMouduleStatus> {
public:
    static constexpr std::string_view ClassName = "T_PlayerMouduleStatus";
    // The class gives int1 to int6 no meaning and checks none of them against type. They follow
    // type in number order, so int4 is the sixth column visited.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("type", s.type_);
        v("int1", s.int1_);
        v("int2", s.int2_);
        v("int3", s.int3_);
        v("int4", s.int4_);
        v("int5", s.int5_);
        v("int6", s.int6_);
    }

    // --- columns ---
    int Player_id() const { return player_id_; }
    void Player_id(int v) { player_id_ = v; }
    int Type() const { return type_; }
    // Together with the player id, the type tells rows apart. Changing it from 2 to 3 on a filled
    // row makes the object stand for another record, while int1 to int6 keep the values of the old
    // one.
    void Type(int v) { type_ = v; }
    int Int1() const { return int1_; }
    void Int1(int v) { int1_ = v; }
    int Int2() const { return int2_; }
    void Int2(int v) { int2_ = v; }
    int Int3() const { return int3_; }
    void Int3(int v) { int3_ = v; }
    int Int4() const { return int4_; }
    void Int4(int v) { int4_ = v; }
    int Int5() const { return int5_; }
    void Int5(int v) { int5_ = v; }
    int Int6() const { return int6_; }
    void Int6(int v) { int6_ = v; }

private:
    int player_id_ = 0;
    int type_ = 0;
    int int1_ = 0;
    int int2_ = 0;
    int int3_ = 0;
    int int4_ = 0;
    int int5_ = 0;
    int int6_ = 0;
};

// Table "player_puchase_limit_record": purchase counter of a limited good (buy_time: device UTC seconds).
class T_PlayerPuchaseLimitRecord : public Wexlo::PlayerRow<T_PlayerPuchaseLimitRecord> {
public:
    static constexpr std::string_view ClassName = "T_PlayerPuchaseLimitRecord";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("player_id", s.player_id_);
        v("prop_id", s.prop_id_);
        v("total_num", s.total_num_);
        v("buy_time", s.buy_time_);
    }

    // --- columns ---
    int playerId() const { return player_id_; }
    void playerId(int v) { player_id_ = v; }
    int propId() const { return prop_id_; }
    void propId(int v) { prop_id_ = v; }
    int totalNum() const { return total_num_; }
    // Replaces the counter and does not add to it: after buying 2 more on a stored 3, the caller
    // passes 5. buy_time does not move along and needs its own call.
    void totalNum(int v) { total_num_ = v; }
    int buyTime() const { return buy_time_; }
    void buyTime(int v) { buy_time_ = v; }

private:
    int player_id_ = 0;
    int prop_id_ = 0;
    int total_num_ = 0;
    int buy_time_ = 0;
};

// Table "player_Tutorial": a tutorial's phase.
class T_PlayerTutorial : public Wexlo::PlayerRow<T_PlayerTutorial> {
public:
    static constexpr std::string_view ClassName = "T_PlayerTutorial";
    // The one row here without a player_id column, so its contents do not say whose tutorial it
    // is.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("tutorial_id", s.tutorial_id_);
        v("tutorialphase_id", s.tutorialphase_id_);
    }

    // --- columns ---
    int TutorialID() const { return tutorial_id_; }
    // Read-only like the getters of T_PlayerMainTask; the phase comes in through Columns.
    int TutorialPhaseID() const { return tutorialphase_id_; }

private:
    int tutorial_id_ = 0;
    int tutorialphase_id_ = 0;
};
