/*
 * Holds the records of the stage tables, each with a Columns function that pairs column names with
 * fields for a visitor. StageLevel needs a second step: its drop columns land in award_s1 to
 * award_s6, and Derive must run afterwards to fill the integers award1 to award6. Stage and
 * StageLevel describe one stage under the same id. LevelResult, RewardLevel, Clearing and
 * ContractModel offer Copy, which returns a separate value that a caller can change without
 * touching the source record.
 */
#pragma once
// Configuration records of chapters, stages, their objectives and the stage-side tables.
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

namespace Wexlo {

// The five atm_gem_max and five gve values are numbered columns, not rows, so a sixth of either
// needs a new column, a field and a v call.
class Chapter : public ConfigRecord<Chapter> {
public:
    static constexpr std::string_view ClassName = "Chapter";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("name", s.name);
        v("atm_gem_max1", s.atm_gem_max1), v("atm_gem_max2", s.atm_gem_max2),
            v("atm_gem_max3", s.atm_gem_max3);
        v("atm_gem_max4", s.atm_gem_max4), v("atm_gem_max5", s.atm_gem_max5);
        v("mod1", s.mod1), v("mod2", s.mod2), v("isopen_1", s.isopen_1), v("isopen_2", s.isopen_2);
        v("gve_1", s.gve_1), v("gve_2", s.gve_2), v("gve_3", s.gve_3), v("gve_4", s.gve_4),
            v("gve_5", s.gve_5);
    }
    std::string name;
    int atm_gem_max1 = 0, atm_gem_max2 = 0, atm_gem_max3 = 0, atm_gem_max4 = 0, atm_gem_max5 = 0;
    int mod1 = 0;  // raid-mode base gold
    int mod2 = 0;  // multi-kill and final-mode base gold
    int isopen_1 = 0, isopen_2 = 0;
    int gve_1 = 0, gve_2 = 0, gve_3 = 0, gve_4 = 0, gve_5 = 0;
};

// Display data of a stage; its id is the StageLevel id.
class Stage : public ConfigRecord<Stage> {
public:
    static constexpr std::string_view ClassName = "Stage";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("chapter_id", s.chapter_id), v("no", s.no), v("is_elite", s.is_elite),
            v("type", s.type);
        v("name", s.name), v("desc", s.desc), v("icon", s.icon), v("mode_enter", s.mode_enter);
        v("mode_leave", s.mode_leave);
    }
    // chapter_id, is_elite, mode_enter and mode_leave also exist in StageLevel. Nothing here keeps
    // the two copies equal, so an edit to one table has to be matched in the other.
    int chapter_id = 0, no = 0, is_elite = 0, type = 0;
    std::string name, desc, icon;
    int mode_enter = 0, mode_leave = 0;
};

// Filled in two steps, first Columns and then Derive. Between the two, award1 to award6 are still
// 0 even when the row has drops.
class StageLevel : public ConfigRecord<StageLevel> {
public:
    static constexpr std::string_view ClassName = "StageLevel";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("level_id", s.level_id), v("chapter_id", s.chapter_id), v("stage_no", s.stage_no);
        v("is_elite", s.is_elite), v("level", s.level), v("series_id", s.series_id),
            v("scene_name", s.scene_name);
        v("req_stage_level_id", s.req_stage_level_id), v("req_lv", s.req_lv), v("req_star", s.req_star);
        v("mode_lv", s.mode_lv), v("lv_bunker", s.lv_bunker), v("ep", s.ep), v("power", s.power);
        v("fire", s.fire), v("mode_enter", s.mode_enter), v("mode_leave", s.mode_leave);
        v("gold_base", s.gold_base), v("gold_base_mk", s.gold_base_mk), v("gold_mk", s.gold_mk);
        v("gold_hs", s.gold_hs), v("gold_max", s.gold_max), v("score_base", s.score_base);
        v("score_base_mk", s.score_base_mk), v("score_mk", s.score_mk), v("score_hs", s.score_hs);
        v("score_time", s.score_time), v("time_min", s.time_min), v("time_max", s.time_max),
            v("times", s.times);
        // The column names award1 to award6 go to the text fields, not to the ints of the same
        // name. With "1203;50;2" in the first column, award_s1 receives the text and award1 stays
        // 0; Derive then sets award1 to 1203. The chance and the count stay in the text only, so a
        // reader that needs them must split award_s1 itself.
        v("award1", s.award_s1), v("award2", s.award_s2), v("award3", s.award_s3);
        v("award4", s.award_s4), v("award5", s.award_s5), v("award6", s.award_s6);
        v("exp", s.exp), v("real_fov", s.real_fov), v("delay", s.delay), v("guardtime", s.guardtime);
        v("time_0", s.time_0), v("time_1", s.time_1), v("time_2", s.time_2), v("time_3", s.time_3);
        v("time_4", s.time_4), v("time_5", s.time_5);
        v("enemy_0", s.enemy_0), v("enemy_1", s.enemy_1), v("enemy_2", s.enemy_2), v("enemy_3", s.enemy_3);
        v("power_revise", s.power_revise), v("rewardlevel", s.rewardlevel), v("levellimit", s.levellimit);
        v("music", s.music);
        v("atm_gem1", s.atm_gem1), v("atm_gem2", s.atm_gem2), v("atm_gem3", s.atm_gem3);
        v("atm_gem4", s.atm_gem4), v("atm_gem5", s.atm_gem5);
        v("distance", s.distance), v("wind_direction", s.wind_direction);
        v("hitheadnum1", s.hitheadnum1), v("hitheadnum2", s.hitheadnum2), v("hitheadnum3", s.hitheadnum3);
        v("discount1", s.discount1), v("discount2", s.discount2), v("discount3", s.discount3);
        v("fGuardFac", s.fGuardFac), v("cre_bace", s.cre_bace), v("Animation", s.Animation);
    }
    // The item id of a drop text "id;chance;count": 0 for "0" or a text shorter than 4 characters.
    static int ToString4(const std::string& text);
    // Must run after the six texts are set, and again whenever one of them changes. It overwrites
    // all six ids from the texts, so running it twice gives the same result. A text without a
    // whole number before the first ';' gives 0, just like "0", so a 0 cannot tell a missing drop
    // from a malformed one. The length rule looks at the whole text: "12;5" gives 12, but "7;1"
    // gives 0.
    void Derive();

    int level_id = 0, chapter_id = 0, stage_no = 0, is_elite = 0;
    int level = 0;  // chapter type: 1 normal, 2 difficult, 3 nightmare
    int series_id = 0;
    std::string scene_name;
    int req_stage_level_id = 0, req_lv = 0, req_star = 0, mode_lv = 0, lv_bunker = 0;
    int ep = 0, power = 0;
    float fire = 0;  // recommended weapon power
    int mode_enter = 0, mode_leave = 0;
    int gold_base = 0, gold_base_mk = 0, gold_mk = 0, gold_hs = 0, gold_max = 0;
    int score_base = 0, score_base_mk = 0, score_mk = 0, score_hs = 0, score_time = 0;
    int time_min = 0, time_max = 0;  // seconds
    int times = 0;
    int award1 = 0, award2 = 0, award3 = 0, award4 = 0, award5 = 0, award6 = 0;  // item ids of the drops
    std::string award_s1, award_s2, award_s3, award_s4, award_s5, award_s6;      // the drop texts
    int exp = 0;
    float real_fov = 0, delay = 0, guardtime = 0;
    // These indexes start at 0, while the award fields start at 1. There are six time_ values but
    // four enemy_ values, so one index range does not fit both.
    float time_0 = 0, time_1 = 0, time_2 = 0, time_3 = 0, time_4 = 0, time_5 = 0;
    float enemy_0 = 0, enemy_1 = 0, enemy_2 = 0, enemy_3 = 0;
    float power_revise = 0;
    int rewardlevel = 0, levellimit = 0, music = 0;
    int atm_gem1 = 0, atm_gem2 = 0, atm_gem3 = 0, atm_gem4 = 0, atm_gem5 = 0;
    float distance = 0, wind_direction = 0;
    // Derive does not split these, so they stay as stored and a reader has to cut them at "_", not
    // at the ";" of the drop texts.
    std::string hitheadnum1, hitheadnum2, hitheadnum3;  // integers joined by "_"
    // On this scale 7.5 means 75 percent of the full price. The discount of PurchaseItem is a
    // direct factor, 0.75 for the same price, so the two cannot be swapped without dividing by
    // ten.
    float discount1 = 0, discount2 = 0, discount3 = 0;  // tenths of the full price
    float fGuardFac = 0;
    // The default 0 marks neither special kind, so an ordinary stage needs no value in cre_bace or
    // Animation.
    int cre_bace = 0;   // 2: a holiday-event stage
    int Animation = 0;  // 1: a gas-mask stage
};

// The ten awards are read straight into ints, so this record has no drop texts and needs no
// Derive, unlike StageLevel.
class GveStageLevel : public ConfigRecord<GveStageLevel> {
public:
    static constexpr std::string_view ClassName = "GveStageLevel";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("scene", s.scene), v("stage_id", s.stage_id), v("mapx", s.mapx), v("mapy", s.mapy);
        v("boss", s.boss), v("award1", s.award1), v("award2", s.award2), v("award3", s.award3);
        v("award4", s.award4), v("award5", s.award5), v("award6", s.award6), v("award7", s.award7);
        v("award8", s.award8), v("award9", s.award9), v("award10", s.award10);
    }
    std::string scene;
    int stage_id = 0;
    float mapx = 0, mapy = 0;
    int boss = 0;
    int award1 = 0, award2 = 0, award3 = 0, award4 = 0, award5 = 0;
    int award6 = 0, award7 = 0, award8 = 0, award9 = 0, award10 = 0;
};

// Has no id column: every row keeps id 0.
class SceneChapterMap : public ConfigRecord<SceneChapterMap> {
public:
    static constexpr std::string_view ClassName = "SceneChapterMap";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // With the id the same in every row, a row can be told apart only by its names. A
        // container keyed by id would treat all rows as one entry, so lookups have to go by
        // sceneName or chapterName.
        v("sceneName", s.sceneName), v("chapterName", s.chapterName);
    }
    std::string sceneName, chapterName;
};

// One objective of a stage.
class LevelResult : public ConfigRecord<LevelResult> {
public:
    static constexpr std::string_view ClassName = "LevelResult";
    // An independent record with every field, id included.
    static LevelResult Copy(const LevelResult& other) { return other; }
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("level_id", s.level_id), v("desc", s.desc), v("type", s.type), v("param1", s.param1);
        v("param2", s.param2), v("score", s.score), v("exp", s.exp), v("gold", s.gold), v("ctype", s.ctype);
        v("task_phase", s.task_phase), v("desc_prompt", s.desc_prompt);
    }
    // The stage this objective belongs to. Nothing here limits a stage to one row, so its
    // objectives are gathered by level_id and not by id.
    int level_id = 0;
    std::string desc;
    // The default 0 falls in the invalid range, so a record that was never filled in does not pass
    // as an objective.
    int type = 0;  // objective kind; <= 0 invalid
    int param1 = 0, param2 = 0, score = 0, exp = 0, gold = 0;
    // The default 0 is neither a win nor a fail objective, so code that tests for one kind must
    // not treat all the rest as the other.
    int ctype = 0;  // 1 win objective, 2 or 3 fail objective
    int task_phase = 0;
    std::string desc_prompt;
};

class BunkerConfig : public ConfigRecord<BunkerConfig> {
public:
    static constexpr std::string_view ClassName = "BunkerConfig";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("iPlayerBunkerHP", s.iPlayerBunkerHP), v("iEnemyBunkerHP", s.iEnemyBunkerHP);
        // The string "iBarrelDemage" names the column, so its spelling has to follow the table
        // even if the field is renamed.
        v("iBarrelHP", s.iBarrelHP), v("iBarrelDemage", s.iBarrelDemage);
    }
    int iPlayerBunkerHP = 0, iEnemyBunkerHP = 0, iBarrelHP = 0, iBarrelDemage = 0;
};

class RewardLevel : public ConfigRecord<RewardLevel> {
public:
    static constexpr std::string_view ClassName = "RewardLevel";
    // An independent record with the same values.
    static RewardLevel Copy(const RewardLevel& other) { return other; }
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("difficulty", s.difficulty), v("clearing", s.clearing), v("levelcd", s.levelcd);
    }
    // clearing is a plain number; nothing here links it to the Clearing records.
    float difficulty = 0, clearing = 0;
    int levelcd = 0;
};

// Kill-award curve by kill type.
class Clearing : public ConfigRecord<Clearing> {
public:
    static constexpr std::string_view ClassName = "Clearing";
    // An independent record with the same values.
    static Clearing Copy(const Clearing& other) { return other; }
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("K1", s.K1), v("K2", s.K2), v("K3", s.K3);
    }
    float K1 = 0, K2 = 0, K3 = 0;
};

// Has to come after StageLevel, because an inline member calls StageLevel::ToString4 and needs
// that class to be complete.
class ContractModel : public ConfigRecord<ContractModel> {
public:
    static constexpr std::string_view ClassName = "ContractModel";
    // An independent record with the same five values.
    static ContractModel Copy(const ContractModel& other) { return other; }
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("carry", s.carry), v("text", s.text), v("description", s.description);
        v("chapter", s.chapter);
    }
    // chapter is text here, while StageLevel keeps an int chapter_id, so matching the two needs a
    // conversion.
    std::string carry, text, description, chapter;

private:
    // Kept for the table's award texts; the same rule as the stage drops.
    static int ToString4(const std::string& awards) { return StageLevel::ToString4(awards); }
};

}  // namespace Wexlo
