-- Chapters 1 and 2 with their main stages (and the first tutorial stage), their map data,
-- objectives, cover strength and the kill-gold curves.
CREATE TABLE "Chapter" (
  "id" INTEGER PRIMARY KEY,
  "name" TEXT NOT NULL DEFAULT '',
  "atm_gem_max1" INTEGER NOT NULL DEFAULT 0,
  "atm_gem_max2" INTEGER NOT NULL DEFAULT 0,
  "atm_gem_max3" INTEGER NOT NULL DEFAULT 0,
  "atm_gem_max4" INTEGER NOT NULL DEFAULT 0,
  "atm_gem_max5" INTEGER NOT NULL DEFAULT 0,
  "mod1" INTEGER NOT NULL DEFAULT 0,
  "mod2" INTEGER NOT NULL DEFAULT 0,
  "isopen_1" INTEGER NOT NULL DEFAULT 0,
  "isopen_2" INTEGER NOT NULL DEFAULT 0,
  "gve_1" INTEGER NOT NULL DEFAULT 0,
  "gve_2" INTEGER NOT NULL DEFAULT 0,
  "gve_3" INTEGER NOT NULL DEFAULT 0,
  "gve_4" INTEGER NOT NULL DEFAULT 0,
  "gve_5" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "Stage" (
  "id" INTEGER PRIMARY KEY,
  "chapter_id" INTEGER NOT NULL DEFAULT 0,
  "no" INTEGER NOT NULL DEFAULT 0,
  "is_elite" INTEGER NOT NULL DEFAULT 0,
  "type" INTEGER NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "desc" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "mode_enter" INTEGER NOT NULL DEFAULT 0,
  "mode_leave" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "StageLevel" (
  "id" INTEGER PRIMARY KEY,
  "level_id" INTEGER NOT NULL DEFAULT 0,
  "chapter_id" INTEGER NOT NULL DEFAULT 0,
  "stage_no" INTEGER NOT NULL DEFAULT 0,
  "is_elite" INTEGER NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0,
  "series_id" INTEGER NOT NULL DEFAULT 0,
  "scene_name" TEXT NOT NULL DEFAULT '',
  "req_stage_level_id" INTEGER NOT NULL DEFAULT 0,
  "req_lv" INTEGER NOT NULL DEFAULT 0,
  "req_star" INTEGER NOT NULL DEFAULT 0,
  "mode_lv" INTEGER NOT NULL DEFAULT 0,
  "lv_bunker" INTEGER NOT NULL DEFAULT 0,
  "ep" INTEGER NOT NULL DEFAULT 0,
  "power" INTEGER NOT NULL DEFAULT 0,
  "fire" REAL NOT NULL DEFAULT 0,
  "mode_enter" INTEGER NOT NULL DEFAULT 0,
  "mode_leave" INTEGER NOT NULL DEFAULT 0,
  "gold_base" INTEGER NOT NULL DEFAULT 0,
  "gold_base_mk" INTEGER NOT NULL DEFAULT 0,
  "gold_mk" INTEGER NOT NULL DEFAULT 0,
  "gold_hs" INTEGER NOT NULL DEFAULT 0,
  "gold_max" INTEGER NOT NULL DEFAULT 0,
  "score_base" INTEGER NOT NULL DEFAULT 0,
  "score_base_mk" INTEGER NOT NULL DEFAULT 0,
  "score_mk" INTEGER NOT NULL DEFAULT 0,
  "score_hs" INTEGER NOT NULL DEFAULT 0,
  "score_time" INTEGER NOT NULL DEFAULT 0,
  "time_min" INTEGER NOT NULL DEFAULT 0,
  "time_max" INTEGER NOT NULL DEFAULT 0,
  "times" INTEGER NOT NULL DEFAULT 0,
  "award1" TEXT NOT NULL DEFAULT '',
  "award2" TEXT NOT NULL DEFAULT '',
  "award3" TEXT NOT NULL DEFAULT '',
  "award4" TEXT NOT NULL DEFAULT '',
  "award5" TEXT NOT NULL DEFAULT '',
  "award6" TEXT NOT NULL DEFAULT '',
  "exp" INTEGER NOT NULL DEFAULT 0,
  "real_fov" REAL NOT NULL DEFAULT 0,
  "delay" REAL NOT NULL DEFAULT 0,
  "guardtime" REAL NOT NULL DEFAULT 0,
  "time_0" REAL NOT NULL DEFAULT 0,
  "time_1" REAL NOT NULL DEFAULT 0,
  "time_2" REAL NOT NULL DEFAULT 0,
  "time_3" REAL NOT NULL DEFAULT 0,
  "time_4" REAL NOT NULL DEFAULT 0,
  "time_5" REAL NOT NULL DEFAULT 0,
  "enemy_0" REAL NOT NULL DEFAULT 0,
  "enemy_1" REAL NOT NULL DEFAULT 0,
  "enemy_2" REAL NOT NULL DEFAULT 0,
  "enemy_3" REAL NOT NULL DEFAULT 0,
  "power_revise" REAL NOT NULL DEFAULT 0,
  "rewardlevel" INTEGER NOT NULL DEFAULT 0,
  "levellimit" INTEGER NOT NULL DEFAULT 0,
  "music" INTEGER NOT NULL DEFAULT 0,
  "atm_gem1" INTEGER NOT NULL DEFAULT 0,
  "atm_gem2" INTEGER NOT NULL DEFAULT 0,
  "atm_gem3" INTEGER NOT NULL DEFAULT 0,
  "atm_gem4" INTEGER NOT NULL DEFAULT 0,
  "atm_gem5" INTEGER NOT NULL DEFAULT 0,
  "distance" REAL NOT NULL DEFAULT 0,
  "wind_direction" REAL NOT NULL DEFAULT 0,
  "hitheadnum1" TEXT NOT NULL DEFAULT '',
  "hitheadnum2" TEXT NOT NULL DEFAULT '',
  "hitheadnum3" TEXT NOT NULL DEFAULT '',
  "discount1" REAL NOT NULL DEFAULT 0,
  "discount2" REAL NOT NULL DEFAULT 0,
  "discount3" REAL NOT NULL DEFAULT 0,
  "fGuardFac" REAL NOT NULL DEFAULT 0,
  "cre_bace" INTEGER NOT NULL DEFAULT 0,
  "Animation" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "LevelResult" (
  "id" INTEGER PRIMARY KEY,
  "level_id" INTEGER NOT NULL DEFAULT 0,
  "desc" TEXT NOT NULL DEFAULT '',
  "type" INTEGER NOT NULL DEFAULT 0,
  "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0,
  "score" INTEGER NOT NULL DEFAULT 0,
  "exp" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0,
  "ctype" INTEGER NOT NULL DEFAULT 0,
  "task_phase" INTEGER NOT NULL DEFAULT 0,
  "desc_prompt" TEXT NOT NULL DEFAULT ''
);

CREATE TABLE "BunkerConfig" (
  "id" INTEGER PRIMARY KEY,
  "iPlayerBunkerHP" INTEGER NOT NULL DEFAULT 0,
  "iEnemyBunkerHP" INTEGER NOT NULL DEFAULT 0,
  "iBarrelHP" INTEGER NOT NULL DEFAULT 0,
  "iBarrelDemage" INTEGER NOT NULL DEFAULT 0
);

-- Kill gold by kill type: log base K2 of (K1 x kills + 1), times K3, times the stage's gold_base.
CREATE TABLE "Clearing" (
  "id" INTEGER PRIMARY KEY,
  "K1" REAL NOT NULL DEFAULT 0,
  "K2" REAL NOT NULL DEFAULT 0,
  "K3" REAL NOT NULL DEFAULT 0
);

INSERT INTO "Chapter" ("id", "name", "atm_gem_max1", "atm_gem_max2", "atm_gem_max3", "atm_gem_max4", "atm_gem_max5",
                       "mod1", "mod2", "isopen_1", "isopen_2", "gve_1", "gve_2", "gve_3", "gve_4", "gve_5") VALUES
  (1, 'chapter_1', 100, 200, 300, 400, 500, 500, 600, 1, 1, 100, 150, 200, 250, 300),
  (2, 'chapter_2', 150, 300, 450, 600, 750, 700, 800, 1, 1, 150, 200, 250, 300, 350);
INSERT INTO "Stage" ("id", "chapter_id", "no", "is_elite", "type", "name", "desc", "icon") VALUES
  (100101, 1, 1, 0, 1, 'stage_name_100101', 'stage_desc_100101', 'stage_1_1'),
  (100102, 1, 2, 0, 1, 'stage_name_100102', 'stage_desc_100102', 'stage_1_2'),
  (100103, 1, 3, 0, 1, 'stage_name_100103', 'stage_desc_100103', 'stage_1_3'),
  (100104, 1, 4, 0, 1, 'stage_name_100104', 'stage_desc_100104', 'stage_1_4'),
  (100105, 1, 5, 0, 1, 'stage_name_100105', 'stage_desc_100105', 'stage_1_5'),
  (100001, 0, 1, 0, 1, 'stage_name_100001', 'stage_desc_100001', 'stage_tutorial'),
  (100201, 2, 1, 0, 1, 'stage_name_100201', 'stage_desc_100201', 'stage_2_1'),
  (100202, 2, 2, 0, 1, 'stage_name_100202', 'stage_desc_100202', 'stage_2_2'),
  (100203, 2, 3, 0, 1, 'stage_name_100203', 'stage_desc_100203', 'stage_2_3'),
  (100204, 2, 4, 0, 1, 'stage_name_100204', 'stage_desc_100204', 'stage_2_4'),
  (100205, 2, 5, 0, 1, 'stage_name_100205', 'stage_desc_100205', 'stage_2_5'),
  (100206, 2, 6, 0, 1, 'stage_name_100206', 'stage_desc_100206', 'stage_2_6');
INSERT INTO "StageLevel" ("id", "chapter_id", "stage_no", "is_elite", "level", "series_id", "scene_name",
                          "req_stage_level_id", "req_lv", "lv_bunker", "ep", "fire", "gold_base",
                          "score_base", "score_base_mk", "score_mk", "score_hs", "score_time", "time_min", "time_max",
                          "award1", "award2", "award3", "award4", "award5", "award6", "exp", "real_fov", "delay",
                          "guardtime", "time_1", "time_2", "time_3", "time_4", "time_5",
                          "enemy_0", "enemy_1", "enemy_2", "enemy_3", "power_revise", "music",
                          "atm_gem1", "atm_gem2", "atm_gem3", "atm_gem4", "atm_gem5", "distance", "wind_direction",
                          "hitheadnum1", "hitheadnum2", "hitheadnum3", "discount1", "discount2", "discount3",
                          "fGuardFac", "cre_bace", "Animation") VALUES
  (100101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 5, 120, 200, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  -- Guards of stage 2 watch half as long again (fGuardFac 1.5).
  (100102, 1, 2, 0, 1, 1, 'Level_1_2', 100101, 1, 1, 5, 120, 250, 1200, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '5001;0.3;2', '0', '0', '0', '0', 60, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   6, 7, 8, 9, 10, 1.0, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.5, 0, 0),
  -- Stage 3 asks no more firepower than the starting rifle has, like the first two.
  (100103, 1, 3, 0, 1, 1, 'Level_1_3', 100102, 2, 1, 6, 120, 300, 1500, 60, 25, 120, 600, 90, 360,
   '5001;0.5;2', '0', '0', '0', '0', '0', 80, 1.1, 1.5, 3, 30, 0.35, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   7, 8, 9, 10, 11, 1.2, -0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100104, 1, 4, 0, 1, 1, 'Level_1_1', 100103, 2, 1, 6, 170, 350, 1600, 60, 25, 120, 600, 90, 360,
   '3001;0.5;2', '5001;0.4;2', '0', '0', '0', '0', 90, 1.1, 1.5, 3, 30, 0.35, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   8, 9, 10, 11, 12, 1.2, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100105, 1, 5, 0, 1, 1, 'Level_1_1', 100104, 3, 1, 6, 200, 400, 1800, 70, 30, 140, 700, 90, 360,
   '5001;0.5;3', '0', '0', '0', '0', '0', 100, 1.2, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   9, 10, 11, 12, 13, 1.3, -0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100001, 0, 1, 0, 1, 0, 'scenes_city00_01', 0, 1, 1, 0, 50, 100, 500, 50, 20, 100, 500, 60, 300,
   '0', '0', '0', '0', '0', '0', 20, 1.0, 1.5, 10, 30, 0.1, 0.01, 60, 0.05, 2, 0.5, 0.2, 0, 0.5, 1,
   0, 0, 0, 0, 0, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100201, 2, 1, 0, 1, 2, 'Level_1_1', 100105, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  -- Chapter 2's stages 1 to 3 (the bullet-drop lessons) stand on the first level's ground, their
  -- firepower and scope at the first stage's, so the starter rifle may take them and its aim holds;
  -- stage 4 is the scoped battle on a
  -- walled copy of it, soldiers at 30 m reading about 1000 ft (distance 30), its firepower kept at the
  -- first stage's so the hit chance keeps its guard time for an ordinary rifle.
  (100202, 2, 2, 0, 1, 2, 'Level_1_1', 100201, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100203, 2, 3, 0, 1, 2, 'Level_1_1', 100202, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, -0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100204, 2, 4, 0, 1, 2, 'Level_2_4', 100203, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.2, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 30, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  -- The vehicle stage: a truck, a tank and a helicopter on the first level's covers.
  (100205, 2, 5, 0, 1, 2, 'Level_2_5', 100204, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.2, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  -- The skill soldiers on the first level's covers: two bombers, then the summoner and his two men.
  (100206, 2, 6, 0, 1, 2, 'Level_2_6', 100205, 3, 1, 6, 120, 480, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 120, 1.2, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0);
INSERT INTO "LevelResult" ("id", "level_id", "desc", "type", "param1", "param2", "score", "exp", "gold", "ctype",
                           "task_phase", "desc_prompt") VALUES
  (1000011, 100001, 'task_kill_target', 13, 0, 1, 300, 0, 0, 1, 0, '0'),
  (1001011, 100101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1001012, 100101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1001021, 100102, 'task_kill_all', 1, 0, 4, 300, 0, 0, 1, 0, '0'),
  (1001022, 100102, 'task_time_limit', 2, 180, 0, 0, 0, 0, 0, 0, '0'),
  -- Stage 3 opens without controls: a 2 s countdown ends the first phase, the move button brings
  -- the second, its people and three waves; only the enemies count for its kill-all.
  (1001031, 100103, 'task_time_limit', 21, 2, 0, 0, 0, 0, 0, 1, '0'),
  (1001032, 100103, 'task_kill_all', 1, 0, 6, 400, 0, 0, 1, 2, '0'),
  (1001033, 100103, 'task_time_limit', 2, 240, 0, 0, 0, 0, 0, 2, '0'),
  -- The time limit is only a report condition: it reads complete for the whole run.
  (1002041, 100204, 'task_kill_all', 1, 0, 4, 400, 0, 0, 1, 0, '0'),
  (1002042, 100204, 'task_time_limit', 2, 240, 0, 100, 0, 0, 0, 0, '0'),
  -- Shooting the helicopter (vehicle type 3) down wins.
  (1002051, 100205, 'task_destroy_vehicle', 18, 1, 3, 400, 0, 0, 1, 0, '0'),
  (1002052, 100205, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  -- Five kills: both bombers, the summoner and the two he calls.
  (1002061, 100206, 'task_kill_target', 13, 0, 5, 400, 0, 0, 1, 0, '0'),
  (1002062, 100206, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  -- The chase: two guards, then the truck ride and two pursuers shot from it.
  (1001051, 100105, 'task_kill_all', 1, 0, 4, 400, 0, 0, 1, 0, '0'),
  (1001052, 100105, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  -- The contract: clear the first wave, then kill the drawn target (9999) with the demanded part.
  (8001011, 800101, 'task_kill_all', 1, 0, 2, 0, 0, 0, 0, 1, '0'),
  (8001012, 800101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 1, 'tip_take_cover'),
  (8001021, 800101, 'task_kill_target', 33, 9999, 1, 400, 0, 0, 1, 2, '0'),
  (8001022, 800101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 2, 'tip_take_cover');
-- The side stages on the first level's ground: kill five, as in its first stage; a raid also runs
-- against a 45 s clock.
INSERT INTO "LevelResult" ("id", "level_id", "desc", "type", "param1", "param2", "score", "exp", "gold", "ctype",
                           "task_phase", "desc_prompt") VALUES
  (2001011, 200101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (2001012, 200101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (2001051, 200105, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (2001052, 200105, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (3001011, 300101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (3001012, 300101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (3001013, 300101, 'task_time_out', 21, 45, 0, 0, 0, 0, 2, 0, 'tip_be_quick'),
  (3001021, 300102, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (3001022, 300102, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (3001023, 300102, 'task_time_out', 21, 45, 0, 0, 0, 0, 2, 0, 'tip_be_quick'),
  (4001011, 400101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (4001012, 400101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (5001011, 500101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (5001012, 500101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (7001011, 700101, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (7001012, 700101, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover');
INSERT INTO "BunkerConfig" ("id", "iPlayerBunkerHP", "iEnemyBunkerHP", "iBarrelHP", "iBarrelDemage") VALUES
  (1, 500, 300, 100, 200);
INSERT INTO "Clearing" ("id", "K1", "K2", "K3") VALUES
  (1, 1, 3, 0.0625), (2, 1, 3, 0.05), (3, 1, 3, 0.04), (4, 1, 3, 0.08), (5, 0.5, 2, 0.05),
  (6, 0.5, 2, 0.08), (7, 1, 2, 0.06), (8, 1, 2, 0.08), (9, 1, 2, 0.06), (10, 1, 2, 0.08);

-- Side-mode stages of chapter 1 (blacklist 2xxxxx, raid 3xxxxx, target range 4xxxxx, multi-kill
-- 5xxxxx, final mode 6xxxxx) and the raid difficulty by the day's raid count.
INSERT INTO "Stage" ("id", "chapter_id", "no", "is_elite", "type", "name", "desc", "icon") VALUES
  (200101, 1, 1, 0, 1, 'stage_name_200101', 'stage_desc_200101', 'stage_1_1'),
  (200102, 1, 2, 0, 1, 'stage_name_200102', 'stage_desc_200102', 'stage_1_1'),
  (200103, 1, 3, 0, 1, 'stage_name_200103', 'stage_desc_200103', 'stage_1_1'),
  (200104, 1, 4, 0, 1, 'stage_name_200104', 'stage_desc_200104', 'stage_1_1'),
  (200105, 1, 5, 0, 1, 'stage_name_200105', 'stage_desc_200105', 'stage_1_1'),
  (300101, 1, 1, 0, 1, 'stage_name_300101', 'stage_desc_300101', 'stage_1_1'),
  (300102, 1, 2, 0, 1, 'stage_name_300102', 'stage_desc_300102', 'stage_1_1'),
  (400101, 1, 1, 0, 1, 'stage_name_400101', 'stage_desc_400101', 'stage_1_1'),
  (500101, 1, 1, 0, 1, 'stage_name_500101', 'stage_desc_500101', 'stage_1_1'),
  (600101, 1, 1, 0, 1, 'stage_name_600101', 'stage_desc_600101', 'stage_1_1');

-- The contract stages of chapters 1 and 2, played on the first level's ground. 800101 runs two
-- phases: a wave of two, the move-on (a jump to Bunker1), then a wave of three with the target.
INSERT INTO "Stage" ("id", "chapter_id", "no", "is_elite", "type", "name", "desc", "icon") VALUES
  (800101, 1, 1, 0, 1, 'stage_name_800101', 'stage_desc_800101', 'stage_1_1'),
  (800201, 2, 1, 0, 1, 'stage_name_800201', 'stage_desc_800201', 'stage_2_1');
INSERT INTO "StageLevel" ("id", "chapter_id", "stage_no", "is_elite", "level", "series_id", "scene_name",
                          "req_stage_level_id", "req_lv", "lv_bunker", "ep", "fire", "gold_base",
                          "score_base", "score_base_mk", "score_mk", "score_hs", "score_time", "time_min", "time_max",
                          "award1", "award2", "award3", "award4", "award5", "award6", "exp", "real_fov", "delay",
                          "guardtime", "time_1", "time_2", "time_3", "time_4", "time_5",
                          "enemy_0", "enemy_1", "enemy_2", "enemy_3", "power_revise", "music",
                          "atm_gem1", "atm_gem2", "atm_gem3", "atm_gem4", "atm_gem5", "distance", "wind_direction",
                          "hitheadnum1", "hitheadnum2", "hitheadnum3", "discount1", "discount2", "discount3",
                          "fGuardFac", "cre_bace", "Animation") VALUES
  (200101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 2, 100, 300, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (200102, 1, 2, 0, 1, 1, 'Level_1_1', 200101, 1, 1, 2, 110, 350, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (200103, 1, 3, 0, 1, 1, 'Level_1_1', 200102, 1, 1, 2, 130, 400, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (200104, 1, 4, 0, 1, 1, 'Level_1_1', 200103, 1, 1, 2, 150, 450, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (200105, 1, 5, 0, 1, 1, 'Level_1_1', 200104, 1, 1, 2, 170, 500, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (300101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 1, 120, 0, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (300102, 1, 2, 0, 1, 1, 'Level_1_1', 0, 1, 1, 1, 120, 0, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (400101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 1, 0, 0, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (500101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 1, 120, 0, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (600101, 1, 1, 0, 1, 1, 'Level_1_1', 0, 1, 1, 1, 120, 0, 1000, 50, 20, 100, 500, 60, 300,
   '3001;0.5;1', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   5, 6, 7, 8, 9, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0);
CREATE TABLE "RewardLevel" (
  "id" INTEGER PRIMARY KEY,
  "difficulty" REAL NOT NULL DEFAULT 0,
  "clearing" REAL NOT NULL DEFAULT 0,
  "levelcd" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "RewardLevel" ("id", "difficulty", "clearing", "levelcd") VALUES
  (1, 0, 1, 0), (2, 0.5, 1.1, 0), (3, 1, 1.2, 0), (4, 1.5, 1.3, 0);
INSERT INTO "StageLevel" ("id", "chapter_id", "stage_no", "is_elite", "level", "series_id", "scene_name",
                          "req_stage_level_id", "req_lv", "lv_bunker", "ep", "fire", "gold_base",
                          "score_base", "score_base_mk", "score_mk", "score_hs", "score_time", "time_min", "time_max",
                          "award1", "award2", "award3", "award4", "award5", "award6", "exp", "real_fov", "delay",
                          "guardtime", "time_1", "time_2", "time_3", "time_4", "time_5",
                          "enemy_0", "enemy_1", "enemy_2", "enemy_3", "power_revise", "music",
                          "atm_gem1", "atm_gem2", "atm_gem3", "atm_gem4", "atm_gem5", "distance", "wind_direction",
                          "hitheadnum1", "hitheadnum2", "hitheadnum3", "discount1", "discount2", "discount3",
                          "fGuardFac", "cre_bace", "Animation") VALUES
  (800101, 1, 1, 0, 1, 0, 'Level_1_1', 0, 1, 1, 1, 120, 300, 1500, 60, 25, 120, 600, 90, 360,
   '0', '0', '0', '0', '0', '0', 80, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   0, 0, 0, 0, 0, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (800201, 2, 1, 0, 1, 0, 'Level_1_1', 0, 1, 1, 1, 240, 300, 1500, 60, 25, 120, 600, 90, 360,
   '0', '0', '0', '0', '0', '0', 80, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   0, 0, 0, 0, 0, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0);

-- Holiday battle stages (block 7): the zombie series in chapter 1 and the dark-age series in
-- chapter 2, both on the first level's ground. The last digit of req_stage_level_id names the
-- series (1 zombie, 2 dark age); cre_bace 2 marks a holiday stage.
INSERT INTO "Stage" ("id", "chapter_id", "no", "is_elite", "type", "name", "desc", "icon") VALUES
  (700101, 1, 1, 0, 1, 'stage_name_700101', 'stage_desc_700101', 'stage_1_1'),
  (700201, 2, 1, 0, 1, 'stage_name_700201', 'stage_desc_700201', 'stage_2_1');
INSERT INTO "StageLevel" ("id", "chapter_id", "stage_no", "is_elite", "level", "series_id", "scene_name",
                          "req_stage_level_id", "req_lv", "lv_bunker", "ep", "fire", "gold_base",
                          "score_base", "score_base_mk", "score_mk", "score_hs", "score_time", "time_min", "time_max",
                          "award1", "award2", "award3", "award4", "award5", "award6", "exp", "real_fov", "delay",
                          "guardtime", "time_1", "time_2", "time_3", "time_4", "time_5",
                          "enemy_0", "enemy_1", "enemy_2", "enemy_3", "power_revise", "music",
                          "atm_gem1", "atm_gem2", "atm_gem3", "atm_gem4", "atm_gem5", "distance", "wind_direction",
                          "hitheadnum1", "hitheadnum2", "hitheadnum3", "discount1", "discount2", "discount3",
                          "fGuardFac", "cre_bace", "Animation") VALUES
  (700101, 1, 1, 0, 1, 0, 'Level_1_1', 1, 1, 1, 0, 0, 800, 1000, 50, 20, 100, 500, 60, 300,
   '0', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   0, 0, 0, 0, 0, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 2, 0),
  (700201, 2, 1, 0, 1, 0, 'Level_1_1', 2, 1, 1, 0, 0, 900, 1000, 50, 20, 100, 500, 60, 300,
   '0', '0', '0', '0', '0', '0', 50, 1.0, 1.5, 3, 30, 0.3, 0.05, 60, 0.05, 2, 0.5, 0.5, 0, 0.5, 1,
   0, 0, 0, 0, 0, 1.0, 0, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 2, 0);

-- Chapter 4 opens with the wind lessons on the first level's ground: the same riflemen as its first
-- stage, with a crosswind the scope's marks must be read against.
INSERT INTO "Chapter" ("id", "name", "atm_gem_max1", "atm_gem_max2", "atm_gem_max3", "atm_gem_max4", "atm_gem_max5",
                       "mod1", "mod2", "isopen_1", "isopen_2", "gve_1", "gve_2", "gve_3", "gve_4", "gve_5") VALUES
  (4, 'chapter_4', 250, 500, 750, 1000, 1250, 900, 1000, 1, 1, 250, 300, 350, 400, 450);
INSERT INTO "Stage" ("id", "chapter_id", "no", "is_elite", "type", "name", "desc", "icon") VALUES
  (100401, 4, 1, 0, 1, 'stage_name_100401', 'stage_desc_100401', 'stage_4_1'),
  (100402, 4, 2, 0, 1, 'stage_name_100402', 'stage_desc_100402', 'stage_4_2'),
  (100403, 4, 3, 0, 1, 'stage_name_100403', 'stage_desc_100403', 'stage_4_3');
INSERT INTO "StageLevel" ("id", "chapter_id", "stage_no", "is_elite", "level", "series_id", "scene_name",
                          "req_stage_level_id", "req_lv", "lv_bunker", "ep", "fire", "gold_base",
                          "score_base", "score_base_mk", "score_mk", "score_hs", "score_time", "time_min", "time_max",
                          "award1", "award2", "award3", "award4", "award5", "award6", "exp", "real_fov", "delay",
                          "guardtime", "time_1", "time_2", "time_3", "time_4", "time_5",
                          "enemy_0", "enemy_1", "enemy_2", "enemy_3", "power_revise", "music",
                          "atm_gem1", "atm_gem2", "atm_gem3", "atm_gem4", "atm_gem5", "distance", "wind_direction",
                          "hitheadnum1", "hitheadnum2", "hitheadnum3", "discount1", "discount2", "discount3",
                          "fGuardFac", "cre_bace", "Animation") VALUES
  (100401, 4, 1, 0, 1, 4, 'Level_1_1', 100205, 3, 1, 6, 120, 520, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 130, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100402, 4, 2, 0, 1, 4, 'Level_1_1', 100401, 3, 1, 6, 120, 520, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 130, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, -0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0),
  (100403, 4, 3, 0, 1, 4, 'Level_1_1', 100402, 3, 1, 6, 120, 520, 2000, 70, 30, 150, 700, 90, 360,
   '3001;0.5;2', '5001;0.5;2', '0', '0', '0', '0', 130, 1.0, 1.5, 3, 30, 0.4, 0.05, 60, 0.05, 2, 0.5, 0.6, 0, 0.5, 2,
   10, 11, 12, 13, 14, 1.3, 0.5, '1_3', '4_6', '7_99', 9, 8, 7, 1.0, 0, 0);
-- The lesson stages on the first level's ground: kill five, as in its first stage.
INSERT INTO "LevelResult" ("id", "level_id", "desc", "type", "param1", "param2", "score", "exp", "gold", "ctype",
                           "task_phase", "desc_prompt") VALUES
  (1001041, 100104, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1001042, 100104, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1002011, 100201, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1002012, 100201, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1002021, 100202, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  -- The reminder lesson is against the clock: 45 s to clear the five.
  (1002022, 100202, 'task_time_out', 21, 45, 0, 0, 0, 0, 2, 0, 'tip_be_quick'),
  (1002031, 100203, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1002032, 100203, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1004011, 100401, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1004012, 100401, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1004021, 100402, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1004022, 100402, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover'),
  (1004031, 100403, 'task_kill_target', 13, 0, 5, 300, 0, 0, 1, 0, '0'),
  (1004032, 100403, 'task_player_dead', 20, 0, 0, 0, 0, 0, 2, 0, 'tip_take_cover');
