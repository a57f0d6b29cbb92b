/*
 * Gives one shared spelling to the texts and numbers that separate parts of the game have to agree
 * on, such as table names, record types and reply keys. The integers are compile-time constants;
 * the texts are built at start-up. The numbers are grouped by use and the groups overlap, so a
 * value has a meaning only within its group: 2 is levelMoudle, lansquenet, achieve_finish and
 * achieve_weapon_collect_num alike.
 */
#pragma once
// Fixed constants shared across the game: player table names, numeric kinds, module-status and
// countdown ids, reply keys and content paths.
#include <string>

// The members are inline statics, so the program holds one object of each, however many source
// files include the header.
class Constant {
public:
    // --- player table names ---
    static inline const std::string tbl_player_weapon = "player_weapon";
    static inline const std::string tbl_player = "player";
    static inline const std::string tbl_player_money = "player_money";
    static inline const std::string tbl_player_challenge = "player_challenge";
    static inline const std::string tbl_player_consumable = "player_consumable";
    static inline const std::string tbl_player_decoration = "player_decoration";
    static inline const std::string tbl_player_main_task = "player_main_task";
    // The text itself carries this spelling, so changing it changes which table a lookup names.
    static inline const std::string tbl_player_achivement = "player_achivement";
    static inline const std::string tbl_player_force = "player_force";
    static inline const std::string tbl_player_skill = "player_skill";
    static inline const std::string tbl_player_friend = "player_friend";
    static inline const std::string tbl_player_lansq = "player_lansq";
    static inline const std::string tbl_player_lansq_force = "player_lansq_force";
    static inline const std::string tbl_player_team = "player_team";
    static inline const std::string tbl_player_module_status = "player_module_status";
    // Like "player", this name lacks the "player_" prefix, so the prefix alone does not tell a
    // table name from other text.
    static inline const std::string tbl_user = "user";
    static inline const std::string tbl_player_fragment = "player_fragment";
    static inline const std::string tbl_player_material = "player_material";
    static inline const std::string tbl_stage_level = "player_stage_level";
    // The constant says level where the table says stage; search for both when tracing its use.
    static inline const std::string tbl_gve_level = "player_gve_stage";
    static inline const std::string tbl_multiple_level = "player_multiple_stage";
    static inline const std::string tbl_player_pvp_rank = "player_pvp_rank";
    static inline const std::string tbl_player_daily_task = "player_daily_task";
    // The table's own name is spelt this way in the player database.
    static inline const std::string tbl_player_purchaseLimit_record = "player_puchase_limit_record";

    // --- numbers ---
    static inline const int goldFactor = 2;
    static inline const int random_widget = 20;
    static inline const int random_equipment = 21;
    static inline const int random_weapon_from_lootItem = 22;
    static inline const int levelMoudle = 2;
    static inline const int decoration = 8;
    // Chapters of the game; the stage manager's MaxChapterNum starts at it and never changes, so the
    // layers below the stage manager read it here.
    static inline const int ChapterCount = 8;

    // --- achievement kinds ---
    static inline const int achieve_bless = 4;
    // The kinds run from 2 to 16 without 3, 5 and 12 and are not listed in order, so check the
    // whole group before numbering a new one.
    static inline const int achieve_weapon_collect_num = 2;
    static inline const int achieve_challenge_score = 6;
    static inline const int achieve_actor_level = 7;
    static inline const int achieve_lans_level = 8;
    static inline const int achieve_weapon_level = 9;
    static inline const int achieve_to_challenge_level = 10;
    static inline const int achieve_to_pve_level = 11;
    static inline const int achieve_headshot = 13;
    static inline const int achieve_kill_enemy = 14;
    static inline const int achieve_collect_decoration = 15;
    static inline const int achieve_view_ads = 16;

    // --- achievement states ---
    static inline const int achieve_unlock = 0;
    // The states fill 0 to 3 without gaps. A zero-initialised state therefore reads as
    // achieve_unlock.
    static inline const int achieve_proceed = 1;
    static inline const int achieve_finish = 2;
    static inline const int achieve_award = 3;

    static inline const int playerMinLevelChallenge = 0;
    static inline const int defultLansqWeapon = 0;
    static inline const int storeType = 1;
    static inline const int awardTye = 7;

    // --- module-status types ---
    static inline const int Atm = 305;
    static inline const int Advertisement = 310;
    static inline const int OnlineReward = 801;
    static inline const int CoinPackback = 8003;
    // Follows directly on the countdown ids 601 to 606 and shares their number space, because
    // UpdateTime keeps its end time in the module-status record whose type is the countdown id. A
    // new number in either group must differ from those in both.
    static inline const int IsConsumer = 607;

    // --- countdown ids ---
    static inline const int DailyTaskModTimeID = 601;
    // The id is the key of one persistent countdown. With a cd of 300 at second 1000,
    // UpdateTime::SaveTime stores 1300; after a restart at 1100 it takes up 1300 again and 200
    // seconds remain. Two countdowns under one id would share that end time.
    static inline const int OnlineRewardTimeID = 602;
    static inline const int TaskPageRandomTimeID = 603;
    static inline const int InsertTimeID = 604;
    static inline const int MainPageLimitTimeID = 605;
    static inline const int Treasure = 606;

    // --- item kinds ---
    static constexpr int masterWeapon = 1;
    static constexpr int skillWeapon = 12;
    static constexpr int lansquenet = 2;
    static constexpr int consumeType = 3;
    static constexpr int propAwardType = 22;
    static constexpr int propStarType = 23;

    // --- reply keys of money grants ---
    static inline const std::string addGold = "addGold";
    static inline const std::string addDiamond = "addDiamond";
    static inline const std::string addEp = "addEp";

    // --- content paths ---
    static inline const std::string Bot = "ABPath/Characters/Prefabs/Bots/";
    // The paths end with a slash and start without one, so a name is appended directly:
    // UIPagesPath plus "Shop" gives "ABPath/Prefabs/UI/Pages/Shop".
    static inline const std::string UIPagesPath = "ABPath/Prefabs/UI/Pages/";
    static inline const std::string UIPopPagesPath = "ABPath/Prefabs/UI/PopPages/";
    static inline const std::string UIWidgetsPath = "ABPath/Prefabs/UI/Widgets/";
    static inline const std::string StagePath = "ABPath/Stage/";
    // From here on the paths lack the "ABPath/" root.
    static inline const std::string Path_Weapon = "weapon/";
    static inline const std::string Path_AI = "ai/";
    static inline const std::string Path_LightMap = "lightmaps/";
    static inline const std::string Path_Ui = "ui/";
    static inline const std::string UIGunPreViewPartPath = "PVE/GunsPreview/";
};
