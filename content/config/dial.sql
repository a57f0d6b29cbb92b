-- The lucky turntable: one price row per activity group, and the slots of the ring. "cost" is the
-- goods id of the price currency (900001 gold, 900002 diamonds, 900003 holiday coin); "num" is the
-- daily spin limit (0 none); a free spin comes every "cd" seconds when "freeOn" is '1'.
CREATE TABLE "DialCro" (
  "id" INTEGER PRIMARY KEY,
  "group_active" INTEGER NOT NULL DEFAULT 0,
  "cost" TEXT NOT NULL DEFAULT '',
  "num_cost" INTEGER NOT NULL DEFAULT 0,
  "num" INTEGER NOT NULL DEFAULT 0,
  "freeOn" TEXT NOT NULL DEFAULT '0',
  "cd" INTEGER NOT NULL DEFAULT 0,
  "time_start" TEXT NOT NULL DEFAULT '0',
  "time_end" TEXT NOT NULL DEFAULT '0'
);

INSERT INTO "DialCro" ("id", "group_active", "cost", "num_cost", "num", "freeOn", "cd") VALUES
  (1, 1, '900003', 10, 3, '1', 86400);

-- "goodsid": 900001 gold, 900002 diamonds, a "WeaponInfo" id, or a "PurchaseItem" id; gold grows
-- with the newest unlocked chapter. "place" is the position on the ring, 1 to 8.
CREATE TABLE "Dial" (
  "id" INTEGER PRIMARY KEY,
  "goodsid" INTEGER NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "num" INTEGER NOT NULL DEFAULT 0,
  "weight" REAL NOT NULL DEFAULT 0,
  "pic" TEXT NOT NULL DEFAULT '',
  "rarity" TEXT NOT NULL DEFAULT '0',
  "group_active" INTEGER NOT NULL DEFAULT 0,
  "place" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "Dial" ("id", "goodsid", "name", "icon", "num", "weight", "pic", "rarity", "group_active", "place") VALUES
  (1, 900001, 'dial_gold', '1', 500, 20, 'bg_common', '0', 1, 1),
  (2, 900002, 'dial_diamond', '1', 10, 15, 'bg_common', '0', 1, 2),
  (3, 200001, 'prop_name_200001', 'icon_200001', 2, 15, 'bg_common', '0', 1, 3),
  (4, 900001, 'dial_gold', '2', 1000, 15, 'bg_common', '0', 1, 4),
  (5, 1002, 'weapon_name_1002', 'icon_1002', 1, 2, 'bg_rare', 'dial_rarity_rare', 1, 5),
  (6, 900002, 'dial_diamond', '2', 30, 8, 'bg_common', '0', 1, 6),
  (7, 200002, 'prop_name_200002', 'icon_200002', 1, 15, 'bg_common', '0', 1, 7),
  (8, 900001, 'dial_gold', '3', 2000, 10, 'bg_rare', 'dial_rarity_rare', 1, 8);
