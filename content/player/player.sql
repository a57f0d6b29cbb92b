-- The player database of a fresh installation: every player table with player 39's first rows.
-- Column order is the row-text order, key columns first; the schema text is generated from these
-- statements, so they are the one description of the player tables.

CREATE TABLE "player" (
  "id" INTEGER NOT NULL, "uid" INTEGER NOT NULL DEFAULT 0, "gid" INTEGER NOT NULL DEFAULT 0,
  "ot" INTEGER NOT NULL DEFAULT 0, "name" TEXT, "skin" INTEGER NOT NULL DEFAULT 0, "hat" INTEGER NOT NULL DEFAULT 0,
  "mask" INTEGER NOT NULL DEFAULT 0, "level" INTEGER NOT NULL DEFAULT 1, "exp" INTEGER NOT NULL DEFAULT 0,
  "ep" INTEGER NOT NULL DEFAULT 0, "ep_update" INTEGER NOT NULL DEFAULT 0, "vip" INTEGER NOT NULL DEFAULT 0,
  "diamond_acc" INTEGER NOT NULL DEFAULT 0, "create_time" INTEGER NOT NULL DEFAULT 0,
  "status" INTEGER NOT NULL DEFAULT 0, "token" TEXT, "blocked" INTEGER NOT NULL DEFAULT 0,
  "last_login" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("id"));

CREATE TABLE "player_money" (
  "player_id" INTEGER NOT NULL, "gold" INTEGER NOT NULL DEFAULT 0, "diamond" INTEGER NOT NULL DEFAULT 0,
  "pvp_gold" INTEGER NOT NULL DEFAULT 0, "clg_gold" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

CREATE TABLE "player_stage_level" (
  "player_id" INTEGER NOT NULL, "stage_level_id" INTEGER NOT NULL, "status" INTEGER NOT NULL DEFAULT 0,
  "stars" TEXT, "times" INTEGER NOT NULL DEFAULT 0, "score" INTEGER NOT NULL DEFAULT 0,
  "day" INTEGER NOT NULL DEFAULT 0, "reset" INTEGER NOT NULL DEFAULT 0, "sc" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "stage_level_id"));

CREATE TABLE "player_gve_stage" (
  "player_id" INTEGER NOT NULL, "stage_id" INTEGER NOT NULL, "day" INTEGER NOT NULL DEFAULT 0,
  "count" INTEGER NOT NULL DEFAULT 0, "score" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "stage_id"));

CREATE TABLE "player_multiple_stage" (
  "player_id" INTEGER NOT NULL, "stage_level_id" INTEGER NOT NULL, "count" INTEGER NOT NULL DEFAULT 0,
  "win" INTEGER NOT NULL DEFAULT 0, "lose" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "stage_level_id"));

CREATE TABLE "player_challenge" (
  "player_id" INTEGER NOT NULL, "lastest_index" INTEGER NOT NULL DEFAULT 0,
  "lastest_score" INTEGER NOT NULL DEFAULT 0, "max_score" INTEGER NOT NULL DEFAULT 0,
  "update_time" INTEGER NOT NULL DEFAULT 0, "day" INTEGER NOT NULL DEFAULT 0, "gold" INTEGER NOT NULL DEFAULT 0,
  "clg_gold" INTEGER NOT NULL DEFAULT 0, "max_index" INTEGER NOT NULL DEFAULT 0, "week" INTEGER NOT NULL DEFAULT 0,
  "week_index" INTEGER NOT NULL DEFAULT 0, "week_score" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

CREATE TABLE "player_daily_task" (
  "player_id" INTEGER NOT NULL, "task_id" INTEGER NOT NULL, "series" INTEGER NOT NULL DEFAULT 1,
  "degree" INTEGER NOT NULL DEFAULT 1, "day" INTEGER NOT NULL DEFAULT 1, "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0, "param3" INTEGER NOT NULL DEFAULT 0, "status" INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY ("player_id", "task_id"));

CREATE TABLE "player_achivement" (
  "player_id" INTEGER NOT NULL, "achive_id" INTEGER NOT NULL, "status" INTEGER NOT NULL DEFAULT 0,
  "param1" INTEGER NOT NULL DEFAULT 0, "param2" INTEGER NOT NULL DEFAULT 0, "param3" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "achive_id"));

CREATE TABLE "player_module_status" (
  "player_id" INTEGER NOT NULL, "type" INTEGER NOT NULL, "int1" INTEGER NOT NULL DEFAULT 0,
  "int2" INTEGER NOT NULL DEFAULT 0, "int3" INTEGER NOT NULL DEFAULT 0, "int4" INTEGER NOT NULL DEFAULT 0,
  "int5" INTEGER NOT NULL DEFAULT 0, "int6" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "type"));

-- Store orders granted: written in the grant's own transaction, so an order the store hands back
-- after a crash before its acknowledgement is known as paid. Older files gain the table empty.
CREATE TABLE "player_purchase_order" (
  "order_id" TEXT NOT NULL, "product_id" TEXT NOT NULL DEFAULT '', "granted_at" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("order_id"));

-- What the place of sale showed, one row a buy, from the buy's start until an order pays it: the
-- grant pays it, live or for an order handed back later. A product may have several open buys (one
-- answered unreadably, one still pending); an order no buy waits for pays its product's oldest.
-- Older files gain the table empty (rows of the one-per-product table before it move in at start).
CREATE TABLE "player_purchase_buy" (
  "buy_id" INTEGER NOT NULL, "product_id" TEXT NOT NULL DEFAULT '', "place" TEXT NOT NULL DEFAULT '',
  "promise" TEXT NOT NULL DEFAULT '', "made_at" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("buy_id"));

-- The day's energy purchases and the free lottery draws (last free draw time, free draws taken).
CREATE TABLE "player_daily_stats" (
  "player_id" INTEGER NOT NULL, "day" INTEGER NOT NULL DEFAULT 0, "ep_bought" INTEGER NOT NULL DEFAULT 0,
  "ggacha_time" INTEGER NOT NULL DEFAULT 0, "ggacha_count" INTEGER NOT NULL DEFAULT 0,
  "dgacha_time" INTEGER NOT NULL DEFAULT 0, "dgacha_count" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

CREATE TABLE "player_puchase_limit_record" (
  "player_id" INTEGER NOT NULL, "prop_id" INTEGER NOT NULL, "total_num" INTEGER NOT NULL DEFAULT 0,
  "buy_time" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "prop_id"));

CREATE TABLE "player_Tutorial" (
  "tutorial_id" INTEGER NOT NULL, "tutorialphase_id" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("tutorial_id"));

CREATE TABLE "player_weapon" (
  "id" INTEGER NOT NULL, "player_id" INTEGER NOT NULL, "weapon_id" INTEGER NOT NULL DEFAULT 0,
  "star" INTEGER NOT NULL DEFAULT 0, "level" INTEGER NOT NULL DEFAULT 0, "exp" INTEGER NOT NULL DEFAULT 0,
  "star_exp" INTEGER NOT NULL DEFAULT 0, "appraise" INTEGER NOT NULL DEFAULT 0, "lv_crit" INTEGER NOT NULL DEFAULT 0,
  "lv_rof" INTEGER NOT NULL DEFAULT 0, "lv_ammo" INTEGER NOT NULL DEFAULT 0, "lv_precise" INTEGER NOT NULL DEFAULT 0,
  "lv_penetrate" INTEGER NOT NULL DEFAULT 0, "lv_recoil" INTEGER NOT NULL DEFAULT 0,
  "rev_id" INTEGER NOT NULL DEFAULT 0, "create_time" INTEGER NOT NULL DEFAULT 0, "locked" INTEGER NOT NULL DEFAULT 0,
  "equiped" INTEGER NOT NULL DEFAULT 0, "expire" INTEGER NOT NULL DEFAULT 0, "crit_time" INTEGER NOT NULL DEFAULT 0,
  "rof_time" INTEGER NOT NULL DEFAULT 0, "ammo_time" INTEGER NOT NULL DEFAULT 0,
  "precise_time" INTEGER NOT NULL DEFAULT 0, "penetrate_time" INTEGER NOT NULL DEFAULT 0,
  "recoil_time" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("id", "player_id"));

CREATE TABLE "player_skill" (
  "id" INTEGER NOT NULL, "player_id" INTEGER NOT NULL, "skill_id" INTEGER NOT NULL DEFAULT 0,
  "star" INTEGER NOT NULL DEFAULT 0, "level" INTEGER NOT NULL DEFAULT 0, "exp" INTEGER NOT NULL DEFAULT 0,
  "star_exp" INTEGER NOT NULL DEFAULT 0, "appraise" INTEGER NOT NULL DEFAULT 0, "lv_crit" INTEGER NOT NULL DEFAULT 0,
  "lv_rof" INTEGER NOT NULL DEFAULT 0, "lv_ammo" INTEGER NOT NULL DEFAULT 0, "lv_precise" INTEGER NOT NULL DEFAULT 0,
  "lv_penetrate" INTEGER NOT NULL DEFAULT 0, "lv_recoil" INTEGER NOT NULL DEFAULT 0,
  "rev_id" INTEGER NOT NULL DEFAULT 0, "create_time" INTEGER NOT NULL DEFAULT 0, "locked" INTEGER NOT NULL DEFAULT 0,
  "equiped" INTEGER NOT NULL DEFAULT 0, "expire" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("id", "player_id"));

CREATE TABLE "player_consumable" (
  "player_id" INTEGER NOT NULL, "prop_id" INTEGER NOT NULL, "count" INTEGER NOT NULL DEFAULT 0,
  "equiped" INTEGER NOT NULL DEFAULT 0, "equiped_count" INTEGER,
  PRIMARY KEY ("player_id", "prop_id"));

CREATE TABLE "player_material" (
  "player_id" INTEGER NOT NULL, "prop_id" INTEGER NOT NULL, "count" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "prop_id"));

CREATE TABLE "player_fragment" (
  "player_id" INTEGER NOT NULL, "prop_id" INTEGER NOT NULL, "count" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "prop_id"));

CREATE TABLE "player_decoration" (
  "player_id" INTEGER NOT NULL, "prop_id" INTEGER NOT NULL, "count" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id", "prop_id"));

CREATE TABLE "player_force" (
  "player_id" INTEGER NOT NULL, "primary" INTEGER NOT NULL DEFAULT 0, "secondary" INTEGER NOT NULL DEFAULT 0,
  "lv_helmet" INTEGER NOT NULL DEFAULT 0, "lv_vest" INTEGER NOT NULL DEFAULT 0,
  "lv_uniform" INTEGER NOT NULL DEFAULT 0, "lv_boot" INTEGER NOT NULL DEFAULT 0,
  "lv_glove" INTEGER NOT NULL DEFAULT 0, "tertiary" INTEGER NOT NULL DEFAULT 0,
  "primaryskill" INTEGER NOT NULL DEFAULT 0, "secondaryskill" INTEGER NOT NULL DEFAULT 0,
  "tertiaryskill" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

CREATE TABLE "player_team" (
  "player_id" INTEGER NOT NULL, "slot1" INTEGER NOT NULL DEFAULT 0, "slot2" INTEGER NOT NULL DEFAULT 0,
  "slot3" INTEGER NOT NULL DEFAULT 0, "slot4" INTEGER NOT NULL DEFAULT 0, "slot5" INTEGER NOT NULL DEFAULT 0,
  "slot6" INTEGER NOT NULL DEFAULT 0, "slot7" INTEGER NOT NULL DEFAULT 0, "slot8" INTEGER NOT NULL DEFAULT 0,
  "slot9" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

CREATE TABLE "player_lansq" (
  "id" INTEGER NOT NULL, "player_id" INTEGER NOT NULL, "lansq_id" INTEGER NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0, "exp" INTEGER NOT NULL DEFAULT 0, "star" INTEGER NOT NULL DEFAULT 0,
  "locked" INTEGER NOT NULL DEFAULT 0, "rev_id" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("id", "player_id"));

CREATE TABLE "player_lansq_force" (
  "player_lansq_id" INTEGER NOT NULL, "player_id" INTEGER NOT NULL, "primary" INTEGER NOT NULL DEFAULT 0,
  "secondary" INTEGER NOT NULL DEFAULT 0, "lv_helmet" INTEGER NOT NULL DEFAULT 0,
  "lv_vest" INTEGER NOT NULL DEFAULT 0, "lv_uniform" INTEGER NOT NULL DEFAULT 0,
  "lv_boot" INTEGER NOT NULL DEFAULT 0, "lv_glove" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_lansq_id", "player_id"));

-- The account of the player and its rank statistics: read with the role, never synced.
CREATE TABLE "user" (
  "id" INTEGER NOT NULL, "icon" TEXT, "tz" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("id"));

CREATE TABLE "player_pvp_rank" (
  "player_id" INTEGER NOT NULL, "pvp_xp" INTEGER NOT NULL DEFAULT 0, "pvp_rank" INTEGER NOT NULL DEFAULT 0,
  "rank_xp" INTEGER NOT NULL DEFAULT 0, "rank_level" INTEGER NOT NULL DEFAULT 0,
  "today_rank_xp" INTEGER NOT NULL DEFAULT 0, "today_pvp_xp" INTEGER NOT NULL DEFAULT 0,
  "today_gold_match_count" INTEGER NOT NULL DEFAULT 0, "won_count" INTEGER NOT NULL DEFAULT 0,
  "kills" INTEGER NOT NULL DEFAULT 0, "death" INTEGER NOT NULL DEFAULT 0, "last20" TEXT,
  PRIMARY KEY ("player_id"));

-- The monthly sign-in calendar of the player: day of the year of the last sign-in, the calendar's
-- month, sign-ins this month, make-up sign-ins used, bit i = accumulated gift i taken. No row yet.
CREATE TABLE "player_signed" (
  "player_id" INTEGER NOT NULL, "day" INTEGER NOT NULL DEFAULT 0, "month" INTEGER NOT NULL DEFAULT 0,
  "days" INTEGER NOT NULL DEFAULT 0, "resig" INTEGER NOT NULL DEFAULT 0, "acc" INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY ("player_id"));

-- The last id handed out for new rows; not a sync table.
CREATE TABLE "id_generator" ("id" INTEGER NOT NULL);

INSERT INTO "player" ("id", "uid", "name", "level", "exp", "ep", "ep_update", "token")
  VALUES (39, 1, 'Player', 1, 0, 30, 30, '');
INSERT INTO "player_money" ("player_id", "gold", "diamond", "pvp_gold", "clg_gold") VALUES (39, 1000, 50, 0, 0);
INSERT INTO "player_challenge" ("player_id") VALUES (39);
INSERT INTO "player_daily_stats" ("player_id") VALUES (39);
INSERT INTO "player_weapon" ("id", "player_id", "weapon_id", "star", "level", "appraise", "lv_crit", "lv_rof",
                             "lv_ammo", "lv_precise", "lv_penetrate", "lv_recoil", "rev_id", "equiped")
  VALUES (1001, 39, 1001, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1011, 1);
-- Battle props: two rangefinders carried in the third item slot (the prop page empties it), three medkits.
INSERT INTO "player_force" ("player_id", "primary", "tertiaryskill") VALUES (39, 1001, 200001);
INSERT INTO "player_team" ("player_id") VALUES (39);
INSERT INTO "player_consumable" ("player_id", "prop_id", "count", "equiped", "equiped_count")
  VALUES (39, 3001, 3, 0, 0), (39, 200001, 2, 3, 2), (39, 200003, 3, 0, 0);
INSERT INTO "id_generator" ("id") VALUES (1000);
INSERT INTO "user" ("id", "icon", "tz") VALUES (1, 'head_1', 0);
INSERT INTO "player_pvp_rank" ("player_id", "last20") VALUES (39, '');

-- The tutorial is done (phase 19): the sample player is a returning player.
INSERT INTO "player_module_status" ("player_id", "type", "int1") VALUES (39, 300, 19);

-- Main tasks: read by the task page and the top bar's task button; no service writes them.
CREATE TABLE "player_main_task" (
  "player_id" INTEGER NOT NULL, "task_id" INTEGER NOT NULL, "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0, "param3" INTEGER NOT NULL DEFAULT 0, "status" INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY ("player_id", "task_id"));
