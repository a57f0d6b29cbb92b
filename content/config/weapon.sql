-- The weapons of the catalogue, the bots' rifle, their parts, stars, grades, shown properties,
-- discounts and ballistics.
CREATE TABLE "WeaponInfo" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "type_desc" TEXT NOT NULL DEFAULT '',
  "prefab_name" TEXT NOT NULL DEFAULT '',
  "name" TEXT NOT NULL DEFAULT '',
  "desc" TEXT NOT NULL DEFAULT '',
  "status" INTEGER NOT NULL DEFAULT 0,
  "star_min" INTEGER NOT NULL DEFAULT 0,
  "star_max" INTEGER NOT NULL DEFAULT 0,
  "fire" INTEGER NOT NULL DEFAULT 0,
  "fire_ratio" REAL NOT NULL DEFAULT 0,
  "appraise" TEXT NOT NULL DEFAULT '',
  "s_type" INTEGER NOT NULL DEFAULT 0,
  "buts_per_fire" INTEGER NOT NULL DEFAULT 0,
  "buts_per_fire_2" INTEGER NOT NULL DEFAULT 0,
  "gun_length" REAL NOT NULL DEFAULT 0,
  "gunbarrel_length" REAL NOT NULL DEFAULT 0,
  "gun_weight" REAL NOT NULL DEFAULT 0,
  "gunbarrel_caliber" REAL NOT NULL DEFAULT 0,
  "muzzle_velocity" REAL NOT NULL DEFAULT 0,
  "effective_range" REAL NOT NULL DEFAULT 0,
  "sights" REAL NOT NULL DEFAULT 0,
  "hurt" REAL NOT NULL DEFAULT 0,
  "hurt_growth" REAL NOT NULL DEFAULT 0,
  "part_hurt_growth" REAL NOT NULL DEFAULT 0,
  "crit" REAL NOT NULL DEFAULT 0,
  "crit_growth" REAL NOT NULL DEFAULT 0,
  "reload_time" REAL NOT NULL DEFAULT 0,
  "reload_growth" REAL NOT NULL DEFAULT 0,
  "accurate" REAL NOT NULL DEFAULT 0,
  "accurate_growth" REAL NOT NULL DEFAULT 0,
  "clip" REAL NOT NULL DEFAULT 0,
  "talclip_factor" REAL NOT NULL DEFAULT 0,
  "clip_growth" REAL NOT NULL DEFAULT 0,
  "fire_speed" REAL NOT NULL DEFAULT 0,
  "fire_speed_growth" REAL NOT NULL DEFAULT 0,
  "fire_range" REAL NOT NULL DEFAULT 0,
  "fire_range_growth" REAL NOT NULL DEFAULT 0,
  "penetrate" REAL NOT NULL DEFAULT 0,
  "penetrate_growth" REAL NOT NULL DEFAULT 0,
  "recoil" REAL NOT NULL DEFAULT 0,
  "recoil_growth" REAL NOT NULL DEFAULT 0,
  "cd_time" REAL NOT NULL DEFAULT 0,
  "camera_move_speed" REAL NOT NULL DEFAULT 0,
  "breath_time" REAL NOT NULL DEFAULT 0,
  "breath_cd" REAL NOT NULL DEFAULT 0,
  "realhurt" REAL NOT NULL DEFAULT 0,
  "skewing_y" REAL NOT NULL DEFAULT 0,
  "skewing_x" REAL NOT NULL DEFAULT 0,
  "skewing_k" REAL NOT NULL DEFAULT 0,
  "isbolt" INTEGER NOT NULL DEFAULT 0,
  "chapter_id" REAL NOT NULL DEFAULT 0,
  "colour" TEXT NOT NULL DEFAULT '',
  "chaptershow" TEXT NOT NULL DEFAULT '',
  "push" INTEGER NOT NULL DEFAULT 0,
  "firemax" INTEGER NOT NULL DEFAULT 0,
  "cost_change" INTEGER NOT NULL DEFAULT 0,
  "u_type" INTEGER NOT NULL DEFAULT 0,
  "bullet" INTEGER NOT NULL DEFAULT 0,
  "isHide" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "WeaponStar" (
  "id" INTEGER PRIMARY KEY,
  "weapon_lv_max" INTEGER NOT NULL DEFAULT 0,
  "lv_add_fire" INTEGER NOT NULL DEFAULT 0,
  "part_add_fire" INTEGER NOT NULL DEFAULT 0,
  "fire_factor" REAL NOT NULL DEFAULT 0,
  "hurt_factor" REAL NOT NULL DEFAULT 0,
  "part_factor" REAL NOT NULL DEFAULT 0,
  "exp" INTEGER NOT NULL DEFAULT 0,
  "star_exp" INTEGER NOT NULL DEFAULT 0,
  "promote_total_exp" INTEGER NOT NULL DEFAULT 0,
  "promote_exp" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "WeaponAppraise" (
  "id" INTEGER PRIMARY KEY,
  "appraise" TEXT NOT NULL DEFAULT '',
  "appraise_ratio" REAL NOT NULL DEFAULT 0,
  "hurt_factor" REAL NOT NULL DEFAULT 0,
  "fire_factor" REAL NOT NULL DEFAULT 0,
  "decrease_Maxstar" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "WeaponPartInfo" (
  "id" INTEGER PRIMARY KEY,
  "name" TEXT NOT NULL DEFAULT '',
  "desc" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "weapon_id" INTEGER NOT NULL DEFAULT 0,
  "type" INTEGER NOT NULL DEFAULT 0,
  "Level" INTEGER NOT NULL DEFAULT 0,
  "cost_type" INTEGER NOT NULL DEFAULT 0,
  "cost_gold" INTEGER NOT NULL DEFAULT 0,
  "cost_gem" INTEGER NOT NULL DEFAULT 0,
  "time" REAL NOT NULL DEFAULT 0,
  "fire_growth" INTEGER NOT NULL DEFAULT 0,
  "hurt_growth" REAL NOT NULL DEFAULT 0,
  "fire_speed_growth" REAL NOT NULL DEFAULT 0,
  "accurate_growth" REAL NOT NULL DEFAULT 0,
  "recoil_growth" REAL NOT NULL DEFAULT 0,
  "clip_growth" REAL NOT NULL DEFAULT 0,
  "reload_growth" REAL NOT NULL DEFAULT 0,
  "gun_length" REAL NOT NULL DEFAULT 0,
  "gunbarrel_length" REAL NOT NULL DEFAULT 0,
  "gun_weight" REAL NOT NULL DEFAULT 0,
  "gunbarrel_caliber" REAL NOT NULL DEFAULT 0,
  "muzzle_velocity" REAL NOT NULL DEFAULT 0,
  "effective_range" REAL NOT NULL DEFAULT 0,
  "sights" REAL NOT NULL DEFAULT 0
);

CREATE TABLE "Attribute" (
  "id" INTEGER PRIMARY KEY,
  "field" TEXT NOT NULL DEFAULT '',
  "color" INTEGER NOT NULL DEFAULT 0,
  "max_num" REAL NOT NULL DEFAULT 0,
  "units" TEXT NOT NULL DEFAULT '0'
);

CREATE TABLE "WeaponOff" (
  "id" INTEGER PRIMARY KEY,
  "off" TEXT NOT NULL DEFAULT ''
);

CREATE TABLE "WeaponBulletInfo" (
  "id" INTEGER PRIMARY KEY,
  "accu_divisor" INTEGER NOT NULL DEFAULT 0,
  "accu_offset" REAL NOT NULL DEFAULT 0,
  "accu_max" REAL NOT NULL DEFAULT 0,
  "up_base" REAL NOT NULL DEFAULT 0,
  "up_modifier" REAL NOT NULL DEFAULT 0,
  "up_max" REAL NOT NULL DEFAULT 0,
  "lateral_base" REAL NOT NULL DEFAULT 0,
  "lateral_modifier" REAL NOT NULL DEFAULT 0,
  "lateral_max" REAL NOT NULL DEFAULT 0,
  "cross_delay" REAL NOT NULL DEFAULT 0,
  "camera_shake_factor" REAL NOT NULL DEFAULT 0,
  "fpunch_damping" REAL NOT NULL DEFAULT 0,
  "fpunch_spring_constant" REAL NOT NULL DEFAULT 0,
  "dir_change" INTEGER NOT NULL DEFAULT 0,
  "up_dirchange" INTEGER NOT NULL DEFAULT 0,
  "crosshair_shrink_speed" REAL NOT NULL DEFAULT 0,
  "ignore_gunshake" INTEGER NOT NULL DEFAULT 0,
  "range_atten_factor" REAL NOT NULL DEFAULT 0,
  "max_hurt_range" INTEGER NOT NULL DEFAULT 0,
  "min_hurt_range" INTEGER NOT NULL DEFAULT 0,
  "head_scale" REAL NOT NULL DEFAULT 0,
  "head_scale_crit" REAL NOT NULL DEFAULT 0,
  "chest_scale" REAL NOT NULL DEFAULT 0,
  "chest_scale_crit" REAL NOT NULL DEFAULT 0,
  "chrunk_scale" REAL NOT NULL DEFAULT 0,
  "chunk_scale_crit" REAL NOT NULL DEFAULT 0,
  "limb_scale" REAL NOT NULL DEFAULT 0,
  "limb_scale_crit" REAL NOT NULL DEFAULT 0,
  "shield_scale" REAL NOT NULL DEFAULT 0,
  "shield_scale_crit" REAL NOT NULL DEFAULT 0,
  "widget_scale" REAL NOT NULL DEFAULT 0,
  "widget_scale_crit" REAL NOT NULL DEFAULT 0,
  "fCrosshairResetTime" REAL NOT NULL DEFAULT 0,
  "energy_factor" REAL NOT NULL DEFAULT 0,
  "hit_delay" REAL NOT NULL DEFAULT 0
);

INSERT INTO "WeaponInfo" ("id", "type", "type_desc", "prefab_name", "name", "desc", "star_min", "star_max", "fire",
                          "appraise", "s_type", "buts_per_fire", "muzzle_velocity", "effective_range", "sights",
                          "hurt", "hurt_growth", "crit", "crit_growth", "reload_time", "accurate", "accurate_growth",
                          "clip", "talclip_factor", "fire_speed", "fire_range", "fire_range_growth", "penetrate",
                          "penetrate_growth", "recoil", "recoil_growth", "realhurt", "skewing_y", "skewing_x",
                          "skewing_k", "isbolt", "chapter_id", "chaptershow", "firemax", "cost_change", "u_type",
                          "isHide") VALUES
  (1001, 2, 'weapon_type_2', 'M24', 'weapon_name_1001', 'weapon_desc_1001', 1, 5, 100, 'COMMON', 1, 1, 800, 600,
   8, 120, 0.05, 0.1, 0.01, 2.5, 0.8, 0.01, 5, 4, 1.2, 600, 5, 0.1, 0.01, 0.3, 0.01, 120, 0.2, 0.2, 1.0, 1, 1,
   '1-3', 400, 1, 0, 0),
  (1002, 2, 'weapon_type_2', 'SVD', 'weapon_name_1002', 'weapon_desc_1002', 1, 5, 140, 'EXCELLENT', 1, 1, 830, 650,
   8, 150, 0.05, 0.12, 0.01, 2.2, 0.82, 0.01, 10, 3, 0.6, 650, 5, 0.12, 0.01, 0.4, 0.01, 150, 0.25, 0.25, 1.0, 0,
   1, '1-3', 515, 0, 0, 0),
  -- The rest of the shelf; all but the AWM reuse the built-in lobby models.
  (1003, 1, 'weapon_type_1', 'M24', 'weapon_name_1003', 'weapon_desc_1003', 1, 5, 90, 'COMMON', 1, 1, 720, 450,
   2, 60, 0.05, 0.05, 0.01, 2.0, 0.65, 0.01, 30, 3, 0.15, 450, 5, 0.05, 0.01, 0.5, 0.01, 60, 0.1, 0.1, 1.0, 0, 1,
   '1-3', 300, 0, 0, 0),
  (1004, 5, 'weapon_type_5', 'SVD', 'weapon_name_1004', 'weapon_desc_1004', 1, 5, 95, 'COMMON', 1, 8, 400, 80,
   1, 30, 0.05, 0.05, 0.01, 3.0, 0.4, 0.01, 6, 4, 0.9, 80, 5, 0.02, 0.01, 0.8, 0.01, 30, 0.3, 0.3, 1.0, 0, 1,
   '1-3', 320, 0, 0, 0),
  (1005, 6, 'weapon_type_6', 'M24', 'weapon_name_1005', 'weapon_desc_1005', 1, 5, 60, 'COMMON', 1, 1, 350, 60,
   1, 40, 0.05, 0.05, 0.01, 1.5, 0.5, 0.01, 12, 4, 0.4, 60, 5, 0.02, 0.01, 0.3, 0.01, 40, 0.1, 0.1, 1.0, 0, 1,
   '1-3', 200, 0, 0, 0),
  (1006, 2, 'weapon_type_2', 'SVD', 'weapon_name_1006', 'weapon_desc_1006', 1, 5, 160, 'PRECISE', 3, 1, 860, 700,
   10, 170, 0.05, 0.15, 0.01, 2.1, 0.85, 0.01, 8, 3, 0.7, 700, 5, 0.15, 0.01, 0.35, 0.01, 170, 0.2, 0.2, 1.0, 0,
   1, '1-3', 560, 0, 0, 0),
  (1007, 2, 'weapon_type_2', 'M24', 'weapon_name_1007', 'weapon_desc_1007', 1, 5, 120, 'EXCELLENT', 1, 1, 810, 620,
   8, 130, 0.05, 0.1, 0.01, 2.4, 0.8, 0.01, 5, 4, 1.1, 620, 5, 0.1, 0.01, 0.3, 0.01, 130, 0.2, 0.2, 1.0, 1, 1,
   '1-3', 450, 0, 0, 1),
  (1008, 2, 'weapon_type_2', 'SVD', 'weapon_name_1008', 'weapon_desc_1008', 1, 5, 150, 'EXCELLENT', 1, 1, 840, 680,
   8, 160, 0.05, 0.12, 0.01, 2.2, 0.83, 0.01, 10, 3, 0.6, 680, 5, 0.12, 0.01, 0.4, 0.01, 160, 0.25, 0.25, 1.0, 0,
   1, '1-3', 530, 0, 0, 0),
  (1009, 2, 'weapon_type_2', 'AWM', 'weapon_name_1009', 'weapon_desc_1009', 1, 5, 180, 'PRECISE', 1, 1, 900, 800,
   12, 200, 0.05, 0.15, 0.01, 2.6, 0.9, 0.01, 5, 4, 1.3, 800, 5, 0.15, 0.01, 0.3, 0.01, 200, 0.2, 0.2, 1.0, 1,
   2, '2', 640, 1, 0, 0),
  (2001, 1, 'weapon_type_1', 'AK47', 'weapon_name_2001', 'weapon_desc_2001', 1, 1, 30, 'COMMON', 1, 1, 700, 400,
   1, 20, 0, 0.05, 0, 2.0, 0.6, 0, 30, 3, 0.15, 400, 0, 0, 0, 0.5, 0, 20, 0, 0, 0, 0, 1, '1', 30, 0, 1, 1),
  -- The bots' marksman rifle and shotgun (BotWeapon 2 and 3).
  (2002, 2, 'weapon_type_2', 'Marksman', 'weapon_name_2002', 'weapon_desc_2002', 1, 1, 40, 'COMMON', 1, 1, 800, 700,
   4, 35, 0, 0.1, 0, 2.5, 0.7, 0, 5, 4, 1.5, 700, 0, 0.1, 0, 0.3, 0, 35, 0, 0, 0, 0, 1, '1', 40, 0, 1, 1),
  (2003, 5, 'weapon_type_5', 'Shotgun', 'weapon_name_2003', 'weapon_desc_2003', 1, 1, 35, 'COMMON', 1, 6, 400, 80,
   1, 8, 0, 0.05, 0, 3.0, 0.4, 0, 6, 4, 1.2, 80, 0, 0, 0, 0.8, 0, 8, 0, 0, 0, 0, 1, '1', 35, 0, 1, 1),
  -- The first mission's rifle: lent for that one stage, never on a shelf.
  (102022, 2, 'weapon_type_2', 'M24', 'weapon_name_102022', 'weapon_desc_102022', 1, 1, 100, 'COMMON', 1, 1, 800, 600,
   8, 120, 0, 0.1, 0, 2.5, 0.8, 0, 5, 4, 1.2, 600, 0, 0.1, 0, 0.3, 0, 120, 0.2, 0.2, 1.0, 1, 1, '1', 100, 0, 1, 1),
  -- The holiday rifles, lent at full upgrade for the zombie and the dark-age battles (never on a
  -- shelf); built-in models.
  (108054, 2, 'weapon_type_2', 'M24', 'weapon_name_108054', 'weapon_desc_108054', 1, 5, 200, 'PRECISE', 1, 1, 900,
   800, 10, 220, 0.05, 0.15, 0.01, 2.2, 0.9, 0.01, 8, 4, 1.0, 800, 5, 0.15, 0.01, 0.3, 0.01, 220, 0.2, 0.2, 1.0, 1,
   1, '1', 700, 0, 1, 1),
  (108014, 2, 'weapon_type_2', 'SVD', 'weapon_name_108014', 'weapon_desc_108014', 1, 5, 210, 'PRECISE', 1, 1, 910,
   820, 10, 230, 0.05, 0.15, 0.01, 2.1, 0.9, 0.01, 10, 3, 0.7, 820, 5, 0.15, 0.01, 0.35, 0.01, 230, 0.2, 0.2, 1.0, 0,
   2, '2', 720, 0, 1, 1);
-- Drag gain of the battle camera: degrees per pixel scale with it, the field of view and the sensitivity.
UPDATE "WeaponInfo" SET "camera_move_speed" = 0.1;
-- The shotgun fires eight spread pellets with its default shells.
UPDATE "WeaponInfo" SET "buts_per_fire_2" = 8 WHERE "id" = 1004;
INSERT INTO "WeaponStar" ("id", "weapon_lv_max", "part_factor", "exp", "star_exp", "promote_total_exp", "promote_exp") VALUES
  (1, 10, 1.0, 0, 10, 0, 20), (2, 20, 1.1, 0, 20, 20, 40), (3, 30, 1.2, 0, 40, 60, 80),
  (4, 40, 1.3, 0, 80, 140, 160), (5, 50, 1.5, 0, 160, 300, 0);
INSERT INTO "WeaponAppraise" ("id", "appraise", "appraise_ratio", "hurt_factor", "fire_factor", "decrease_Maxstar") VALUES
  (1, 'COMMON', 1.0, 1.0, 1.0, 0), (2, 'EXCELLENT', 1.1, 1.05, 1.05, 0), (3, 'PRECISE', 1.2, 1.1, 1.1, 0),
  (4, 'PERFECT', 1.3, 1.15, 1.15, 0), (5, 'FLAW', 0.8, 0.9, 0.9, 1);
-- Six parts of five levels each for the catalogue rifles, level 1 for the bots' rifle. A part adds power
-- with every level; each part type grows its own properties (the rate of fire part also the scope).
WITH RECURSIVE
  lv(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM lv WHERE n < 5),
  part(t) AS (SELECT 0 UNION ALL SELECT t + 1 FROM part WHERE t < 5),
  gun(w, top, power, price) AS (VALUES (1001, 5, 4, 100), (1002, 5, 5, 150), (2001, 1, 1, 100), (1003, 5, 3, 80),
                                       (1004, 5, 3, 90), (1005, 5, 2, 60), (1006, 5, 6, 200), (1007, 5, 4, 120),
                                       (1008, 5, 5, 150), (1009, 5, 6, 250))
INSERT INTO "WeaponPartInfo" ("id", "name", "desc", "icon", "weapon_id", "type", "Level", "cost_type", "cost_gold",
                              "cost_gem", "time", "fire_growth", "hurt_growth", "fire_speed_growth",
                              "accurate_growth", "recoil_growth", "clip_growth", "reload_growth", "muzzle_velocity",
                              "effective_range", "sights")
SELECT w * 100 + t * 10 + n, 'part_name_' || t, 'part_desc_' || t, 'part_icon_' || t, w, t, n,
       CASE WHEN n = 5 THEN 2 ELSE 1 END, price * n, 10 * n, CASE WHEN n >= 3 THEN 300 * (n - 2) ELSE 0 END,
       CASE WHEN t = 0 THEN 0 ELSE power * n END,
       CASE t WHEN 4 THEN 3 ELSE 0 END, CASE t WHEN 1 THEN -0.02 ELSE 0 END, CASE t WHEN 3 THEN 0.01 ELSE 0 END,
       CASE t WHEN 5 THEN -0.02 ELSE 0 END, CASE t WHEN 2 THEN 1 ELSE 0 END, CASE t WHEN 2 THEN -0.05 ELSE 0 END,
       CASE t WHEN 1 THEN 10 ELSE 0 END, CASE t WHEN 3 THEN 20 ELSE 0 END, CASE t WHEN 1 THEN 0.5 ELSE 0 END
FROM gun, part, lv WHERE n <= top;
-- The armory's rows in display order: damage, muzzle velocity, range, accuracy, recoil, scope, fire interval,
-- reload time, clip.
INSERT INTO "Attribute" ("id", "field", "color", "max_num", "units") VALUES
  (1, 'hurt', 1, 300, '0'), (2, 'muzzle_velocity', 1, 1200, 'm/s'), (3, 'effective_range', 1, 1000, 'm'),
  (4, 'accurate', 1, 1, '0'), (5, 'recoil', 0, 1, '0'), (6, 'sights', 1, 12, 'x'),
  (7, 'fire_speed', 0, 3, 's'), (8, 'reload_time', 0, 5, 's'), (9, 'clip', 1, 20, '0');
-- Row 1: the fractions of the day's featured discount; row 2: those of the discount of each weapon type.
INSERT INTO "WeaponOff" ("id", "off") VALUES (1, '0.1|0.2|0.3'), (2, '0.05|0.1|0.15');
INSERT INTO "WeaponBulletInfo" ("id", "accu_divisor", "accu_offset", "accu_max", "up_base", "up_max", "lateral_base",
                                "lateral_modifier", "lateral_max", "camera_shake_factor", "fpunch_damping",
                                "fpunch_spring_constant", "max_hurt_range", "min_hurt_range", "head_scale",
                                "head_scale_crit", "chest_scale", "chest_scale_crit", "limb_scale",
                                "limb_scale_crit", "energy_factor", "hit_delay") VALUES
  (100101, 100, 0.1, 1.0, 0.5, 3.0, 0.2, 0.1, 1.0, 1.0, 9.0, 65.0, 600, 50, 3.0, 4.0, 1.0, 1.5, 0.6, 0.8, 1.0, 0.1),
  (100201, 120, 0.1, 1.2, 0.4, 2.5, 0.2, 0.1, 1.0, 1.0, 9.0, 65.0, 650, 50, 3.0, 4.0, 1.0, 1.5, 0.6, 0.8, 1.0, 0.1),
  (200101, 200, 0.09, 1.25, 0.5, 6.0, 0.1, 0.0375, 2.1, 1.0, 4.5, 15.0, 400, 30, 2.0, 2.5, 1.0, 1.2, 0.5, 0.7, 1.0, 0.1),
  (200201, 150, 0.1, 1.2, 0.4, 2.5, 0.2, 0.1, 1.0, 1.0, 9.0, 65.0, 650, 50, 2.5, 3.0, 1.0, 1.2, 0.5, 0.7, 1.0, 0.1),
  (200301, 40, 0.1, 1.25, 0.6, 4.0, 0.1, 0.05, 2.0, 1.0, 6.0, 20.0, 120, 10, 2.0, 2.5, 1.0, 1.2, 0.5, 0.7, 1.0, 0.1);

-- Body-equipment steps: id = user type, 0, type, level (two or three digits); materials by colour slot.
CREATE TABLE "EquipmentUpgrade" (
  "id" INTEGER PRIMARY KEY,
  "user_type" INTEGER NOT NULL DEFAULT 0,
  "type" INTEGER NOT NULL DEFAULT 0,
  "lv" INTEGER NOT NULL DEFAULT 0,
  "cost_gold" INTEGER NOT NULL DEFAULT 0,
  "cost_diamond" INTEGER NOT NULL DEFAULT 0,
  "mat_id_w" INTEGER NOT NULL DEFAULT 0,
  "need_w" INTEGER NOT NULL DEFAULT 0,
  "mat_id_g" INTEGER NOT NULL DEFAULT 0,
  "need_g" INTEGER NOT NULL DEFAULT 0,
  "mat_id_b" INTEGER NOT NULL DEFAULT 0,
  "need_b" INTEGER NOT NULL DEFAULT 0,
  "mat_id_p" INTEGER NOT NULL DEFAULT 0,
  "need_p" INTEGER NOT NULL DEFAULT 0,
  "mat_id_o" INTEGER NOT NULL DEFAULT 0,
  "need_o" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "EquipmentUpgrade" ("id", "user_type", "type", "lv", "cost_gold", "cost_diamond", "mat_id_w", "need_w")
  VALUES (101001, 1, 1, 1, 500, 0, 5001, 1), (101002, 1, 1, 2, 800, 0, 5001, 2);

-- What a body-equipment slot adds at each level: id = user type, 0, type, level (as above).
CREATE TABLE "EquipmentLevel" (
  "id" INTEGER PRIMARY KEY,
  "user_type" INTEGER NOT NULL DEFAULT 0,
  "type" INTEGER NOT NULL DEFAULT 0,
  "lv" INTEGER NOT NULL DEFAULT 0,
  "hp" INTEGER NOT NULL DEFAULT 0,
  "def" INTEGER NOT NULL DEFAULT 0,
  "crit" REAL NOT NULL DEFAULT 0,
  "reload_speed" REAL NOT NULL DEFAULT 0,
  "move_speed" REAL NOT NULL DEFAULT 0,
  "prop_cold" REAL NOT NULL DEFAULT 0,
  "prop_strength" INTEGER NOT NULL DEFAULT 0,
  "atk_interval" REAL NOT NULL DEFAULT 0,
  "hurt_avoid" INTEGER NOT NULL DEFAULT 0,
  "hit_ratio" REAL NOT NULL DEFAULT 0
);

INSERT INTO "EquipmentLevel" ("id", "user_type", "type", "lv", "hp", "def", "crit", "reload_speed", "move_speed",
                              "prop_cold", "prop_strength", "atk_interval", "hurt_avoid", "hit_ratio")
  VALUES (101001, 1, 1, 1, 20, 2, 0.01, 0, 0, 0, 0, 0, 0, 0),
         (101002, 1, 1, 2, 40, 4, 0.02, 0.05, 0, 0, 0, 0, 1, 0.01),
         (102001, 1, 2, 1, 10, 5, 0, 0, 0.02, 0, 0, 0, 0, 0);

-- The armory's part upgrades of the 1002: the bolt's level 2 comes at once, the magazine's takes ten
-- minutes (both for gold, and both within what is left after buying the 1002), the barrel's level 2 is
-- bought with gems.
UPDATE "WeaponPartInfo" SET "time" = 600 WHERE "id" = 100222;
UPDATE "WeaponPartInfo" SET "cost_gold" = 100 WHERE "id" IN (100212, 100222);
UPDATE "WeaponPartInfo" SET "cost_type" = 2 WHERE "id" = 100232;
-- The holiday pack's spring-festival rifle: an event weapon (never on a shelf) on the built-in M24 model.
INSERT INTO "WeaponInfo" ("id", "type", "type_desc", "prefab_name", "name", "desc", "star_min", "star_max", "fire",
                          "appraise", "s_type", "buts_per_fire", "muzzle_velocity", "effective_range", "sights",
                          "hurt", "hurt_growth", "crit", "crit_growth", "reload_time", "accurate", "accurate_growth",
                          "clip", "talclip_factor", "fire_speed", "fire_range", "fire_range_growth", "penetrate",
                          "penetrate_growth", "recoil", "recoil_growth", "realhurt", "skewing_y", "skewing_x",
                          "skewing_k", "isbolt", "chapter_id", "chaptershow", "firemax", "cost_change", "u_type",
                          "isHide", "camera_move_speed") VALUES
  (103024, 2, 'weapon_type_2', 'M24', 'weapon_name_103024', 'weapon_desc_103024', 1, 5, 190, 'PRECISE', 4, 1, 880,
   780, 10, 210, 0.05, 0.15, 0.01, 2.3, 0.88, 0.01, 6, 4, 1.1, 780, 5, 0.14, 0.01, 0.3, 0.01, 210, 0.2, 0.2, 1.0, 1,
   1, '1', 680, 0, 1, 1, 0.1),
  -- The snow rifle the holiday promotion's pop-up offers, on the same built-in model.
  (102322, 2, 'weapon_type_2', 'M24', 'weapon_name_102322', 'weapon_desc_102322', 1, 5, 185, 'PRECISE', 4, 1, 870,
   770, 10, 205, 0.05, 0.15, 0.01, 2.3, 0.88, 0.01, 6, 4, 1.1, 770, 5, 0.14, 0.01, 0.3, 0.01, 205, 0.2, 0.2, 1.0, 1,
   1, '1', 670, 0, 1, 1, 0.1);

-- The heart rate: thresholds by position, the sway of each heart state, the rate changes of hits.
CREATE TABLE "Pulse" (
  "id" INTEGER PRIMARY KEY,
  "value" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "Pulse" ("id", "value") VALUES
  (1, 140), (2, 65), (3, 1), (4, 100), (5, 90), (6, 120), (7, 70), (8, 100), (9, 1), (10, 95), (11, 100);

-- The scope's breathing sway by phase lengths; row 5 is the slow, steady sway of adrenaline mode.
CREATE TABLE "PulseEffect" (
  "id" INTEGER PRIMARY KEY,
  "T1" REAL NOT NULL DEFAULT 0,
  "T2" REAL NOT NULL DEFAULT 0,
  "T3" REAL NOT NULL DEFAULT 0,
  "T4" REAL NOT NULL DEFAULT 0,
  "waggle_speed" REAL NOT NULL DEFAULT 0
);
INSERT INTO "PulseEffect" ("id", "T1", "T2", "T3", "T4", "waggle_speed") VALUES
  (1, 1.6, 1.2, 1.6, 1.2, 0.02),
  (2, 1.0, 0.6, 1.0, 0.6, 0.06),
  (3, 0.6, 0.3, 0.6, 0.3, 0.12),
  (4, 2.0, 2.0, 2.0, 2.0, 0.01),
  (5, 2.0, 1.5, 2.0, 1.5, 0.01);

CREATE TABLE "PulseVary" (
  "id" INTEGER PRIMARY KEY,
  "value" INTEGER NOT NULL DEFAULT 0,
  "range" REAL NOT NULL DEFAULT 0
);
INSERT INTO "PulseVary" ("id", "value", "range") VALUES
  (1, 6, 2), (2, 4, 1.5), (3, 3, 1), (4, 2, 1), (5, 5, 2), (6, 10, 3);
-- The melee fighters' slap (bot weapon type 8): never on a shelf.
INSERT INTO "WeaponInfo" ("id", "type", "type_desc", "prefab_name", "name", "desc", "star_min", "star_max", "fire",
                          "appraise", "s_type", "buts_per_fire", "muzzle_velocity", "effective_range", "sights",
                          "hurt", "hurt_growth", "crit", "crit_growth", "reload_time", "accurate", "accurate_growth",
                          "clip", "talclip_factor", "fire_speed", "fire_range", "fire_range_growth", "penetrate",
                          "penetrate_growth", "recoil", "recoil_growth", "realhurt", "skewing_y", "skewing_x",
                          "skewing_k", "isbolt", "chapter_id", "chaptershow", "firemax", "cost_change", "u_type",
                          "isHide") VALUES
  (2004, 7, 'weapon_type_7', 'Slap', 'weapon_name_2004', 'weapon_desc_2004', 1, 1, 20, 'COMMON', 1, 1, 0, 2,
   1, 15, 0, 0, 0, 1.0, 1.0, 0, 1, 1, 1.0, 2, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 1, '1', 20, 0, 1, 1);
