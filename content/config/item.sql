-- Props: the currencies, the two rifles, a consumable and a material, the grade they are granted in,
-- and the loot packages that drop them.
CREATE TABLE "Props" (
  "id" INTEGER PRIMARY KEY,
  "name" TEXT NOT NULL DEFAULT '',
  "type" INTEGER NOT NULL DEFAULT 0,
  "tname" TEXT NOT NULL DEFAULT '',
  "sub_type" INTEGER NOT NULL DEFAULT 0,
  "stname" TEXT NOT NULL DEFAULT '',
  "price" INTEGER NOT NULL DEFAULT 0,
  "exp" INTEGER NOT NULL DEFAULT 0,
  "icon" TEXT NOT NULL DEFAULT '',
  "icon_special" TEXT NOT NULL DEFAULT '',
  "color" INTEGER NOT NULL DEFAULT 0,
  "desc" TEXT NOT NULL DEFAULT '',
  "condition" INTEGER NOT NULL DEFAULT 0,
  "weight" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "PropsRev" (
  "id" INTEGER PRIMARY KEY,
  "star" INTEGER NOT NULL DEFAULT 0,
  "appraise" INTEGER NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0,
  "widget_level" INTEGER NOT NULL DEFAULT 0,
  "lease" INTEGER NOT NULL DEFAULT 0,
  "bIsDisableUpgrade" INTEGER NOT NULL DEFAULT 0,
  "bIsDisablePromote" INTEGER NOT NULL DEFAULT 0,
  "bIsDisableUpgradePart" INTEGER NOT NULL DEFAULT 0,
  "bIsDisableAsMaterial" INTEGER NOT NULL DEFAULT 0,
  "bIsDisableSell" INTEGER NOT NULL DEFAULT 0,
  "bIsDisableMaxAttrInShop" INTEGER NOT NULL DEFAULT 0
);

-- Loot packages: mode 1 rows always drop, one mode 0 row is drawn by its chance (a weight).
CREATE TABLE "LootItem" (
  "id" INTEGER PRIMARY KEY,
  "pkg_id" INTEGER NOT NULL DEFAULT 0,
  "type" INTEGER NOT NULL DEFAULT 0,
  "mode" INTEGER NOT NULL DEFAULT 0,
  "item_id" INTEGER NOT NULL DEFAULT 0,
  "item_rev_id" INTEGER NOT NULL DEFAULT 0,
  "min" INTEGER NOT NULL DEFAULT 0,
  "max" INTEGER NOT NULL DEFAULT 0,
  "chance" REAL NOT NULL DEFAULT 0
);

INSERT INTO "Props" ("id", "name", "type", "tname", "sub_type", "price", "icon", "icon_special", "color", "desc") VALUES
  (1001, 'weapon_name_1001', 1, 'prop_type_1', 0, 500, 'icon_1001', 'icon_s_1001', 1, 'weapon_desc_1001'),
  (1002, 'weapon_name_1002', 1, 'prop_type_1', 0, 800, 'icon_1002', 'icon_s_1002', 2, 'weapon_desc_1002'),
  (1003, 'weapon_name_1003', 1, 'prop_type_1', 0, 600, 'icon_1003', 'icon_s_1003', 1, 'weapon_desc_1003'),
  (1004, 'weapon_name_1004', 1, 'prop_type_1', 0, 700, 'icon_1004', 'icon_s_1004', 1, 'weapon_desc_1004'),
  (1005, 'weapon_name_1005', 1, 'prop_type_1', 0, 400, 'icon_1005', 'icon_s_1005', 1, 'weapon_desc_1005'),
  (1006, 'weapon_name_1006', 1, 'prop_type_1', 0, 2000, 'icon_1006', 'icon_s_1006', 3, 'weapon_desc_1006'),
  (1007, 'weapon_name_1007', 1, 'prop_type_1', 0, 500, 'icon_1007', 'icon_s_1007', 2, 'weapon_desc_1007'),
  (1008, 'weapon_name_1008', 1, 'prop_type_1', 0, 3000, 'icon_1008', 'icon_s_1008', 2, 'weapon_desc_1008'),
  (1009, 'weapon_name_1009', 1, 'prop_type_1', 0, 5000, 'icon_1009', 'icon_s_1009', 3, 'weapon_desc_1009'),
  (3001, 'prop_name_3001', 3, 'prop_type_3', 1, 20, 'icon_3001', 'icon_s_3001', 1, 'prop_desc_3001'),
  (5001, 'prop_name_5001', 5, 'prop_type_5', 1, 10, 'icon_5001', 'icon_s_5001', 2, 'prop_desc_5001'),
  (900001, 'money1', 0, 'prop_type_0', 0, 0, 'icon_gold', 'icon_s_gold', 1, 'prop_desc_900001'),
  (900002, 'prop_name_900002', 0, 'prop_type_0', 0, 0, 'icon_diamond', 'icon_s_diamond', 1, 'prop_desc_900002'),
  (900003, 'prop_name_900003', 0, 'prop_type_0', 0, 0, 'icon_clg_gold', 'icon_s_clg_gold', 1, 'prop_desc_900003');
INSERT INTO "PropsRev" ("id", "star", "appraise", "level", "widget_level", "lease") VALUES
  (1011, 1, 1, 1, 1, 0), (1012, 2, 2, 1, 1, 0);
INSERT INTO "LootItem" ("id", "pkg_id", "type", "mode", "item_id", "item_rev_id", "min", "max", "chance") VALUES
  (1, 1, 3, 1, 3001, 0, 1, 2, 0), (2, 2, 5, 0, 5001, 0, 1, 1, 1), (3, 2, 3, 0, 3001, 0, 1, 1, 3),
  (4, 3, 1, 0, 1002, 1011, 1, 1, 1);
-- Battle props: consumables a mission carries in the item slots; goods id, prop id and slot value are one.
INSERT INTO "Props" ("id", "name", "type", "tname", "sub_type", "price", "icon", "icon_special", "color", "desc") VALUES
  (200001, 'prop_name_200001', 3, 'prop_type_3', 30, 0, 'icon_200001', 'icon_s_200001', 1, 'prop_desc_200001'),
  (200002, 'prop_name_200002', 3, 'prop_type_3', 30, 0, 'icon_200002', 'icon_s_200002', 2, 'prop_desc_200002'),
  (200003, 'prop_name_200003', 3, 'prop_type_3', 30, 0, 'icon_200003', 'icon_s_200003', 1, 'prop_desc_200003'),
  (200004, 'prop_name_200004', 3, 'prop_type_3', 30, 0, 'icon_200004', 'icon_s_200004', 3, 'prop_desc_200004');
-- Arsenal: the grade of the armory's previews (level 1, star 1, parts at level 1) and the bots' rifle as an item.
INSERT INTO "PropsRev" ("id", "star", "appraise", "level", "widget_level", "lease") VALUES (1101, 1, 1, 1, 1, 0);
INSERT INTO "Props" ("id", "name", "type", "tname", "sub_type", "price", "icon", "icon_special", "color", "desc") VALUES
  (2001, 'weapon_name_2001', 1, 'prop_type_1', 0, 100, 'icon_2001', 'icon_s_2001', 1, 'weapon_desc_2001');
-- Store: the rifles the real-money packs grant, as items.
INSERT INTO "Props" ("id", "name", "type", "tname", "sub_type", "price", "icon", "icon_special", "color", "desc") VALUES
  (103024, 'weapon_name_103024', 1, 'prop_type_1', 0, 0, 'icon_1001', 'icon_s_1001', 3, 'weapon_desc_103024'),
  (102322, 'weapon_name_102322', 1, 'prop_type_1', 0, 0, 'icon_1001', 'icon_s_1001', 3, 'weapon_desc_102322'),
  (108054, 'weapon_name_108054', 1, 'prop_type_1', 0, 0, 'icon_1001', 'icon_s_1001', 3, 'weapon_desc_108054'),
  (108014, 'weapon_name_108014', 1, 'prop_type_1', 0, 0, 'icon_1002', 'icon_s_1002', 3, 'weapon_desc_108014');
-- Store: the sidearm's fragment, sold on the daily shelf.
INSERT INTO "Props" ("id", "name", "type", "tname", "sub_type", "price", "icon", "icon_special", "color", "desc") VALUES
  (4001, 'prop_name_4001', 4, 'prop_type_4', 0, 30, 'icon_4001', 'icon_s_4001', 2, 'prop_desc_4001');
