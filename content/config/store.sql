-- Real-money packs.
CREATE TABLE "Recharge" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "group" INTEGER NOT NULL DEFAULT 0,
  "price_cn" REAL NOT NULL DEFAULT 0,
  "price_us" REAL NOT NULL DEFAULT 0,
  "diamond" INTEGER NOT NULL DEFAULT 0,
  "promotion" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0,
  "app_store" TEXT NOT NULL DEFAULT '',
  "google_play" TEXT NOT NULL DEFAULT '',
  "area2" INTEGER NOT NULL DEFAULT 0,
  "area3" INTEGER NOT NULL DEFAULT 0,
  "price_hk" REAL NOT NULL DEFAULT 0,
  "price_tw" REAL NOT NULL DEFAULT 0,
  "price_france" REAL NOT NULL DEFAULT 0,
  "price_germany" REAL NOT NULL DEFAULT 0,
  "price_spain" REAL NOT NULL DEFAULT 0,
  "price_portugal" REAL NOT NULL DEFAULT 0,
  "price_jp" REAL NOT NULL DEFAULT 0,
  "price_ru" REAL NOT NULL DEFAULT 0,
  "price_kr" REAL NOT NULL DEFAULT 0
);

INSERT INTO "Recharge" ("id", "type", "group", "price_cn", "price_us", "diamond", "promotion", "gold", "app_store",
                        "google_play") VALUES
  (1, 1, 1, 6, 0.99, 0, 0, 1000, 'longshot.gold.1', 'longshot.gold.1'),
  (2, 2, 1, 6, 0.99, 60, 0, 0, 'longshot.diamond.1', 'longshot.diamond.1'),
  (3, 2, 2, 30, 4.99, 330, 0, 0, 'longshot.diamond.2', 'longshot.diamond.2'),
  -- The gold pig of level 1 .. 5 (row 500 + level); its diamonds come from the pig, not the row, and
  -- a type the store pages do not list keeps it off their shelves.
  (501, 5, 0, 12, 1.99, 0, 0, 0, 'longshot.goldpig.1', 'longshot.goldpig.1'),
  (502, 5, 0, 18, 2.99, 0, 0, 0, 'longshot.goldpig.2', 'longshot.goldpig.2'),
  (503, 5, 0, 30, 4.99, 0, 0, 0, 'longshot.goldpig.3', 'longshot.goldpig.3'),
  (504, 5, 0, 68, 9.99, 0, 0, 0, 'longshot.goldpig.4', 'longshot.goldpig.4'),
  (505, 5, 0, 128, 19.99, 0, 0, 0, 'longshot.goldpig.5', 'longshot.goldpig.5');

-- Goods sold for in-game money; a weapon's goods id is its weapon id. Shelf 1 of the mall holds the
-- catalogue rifles, each sold for gold or diamonds.
CREATE TABLE "PurchaseItem" (
  "id" INTEGER PRIMARY KEY,
  "store_type" INTEGER NOT NULL DEFAULT 0,
  "shop_type" INTEGER NOT NULL DEFAULT 0,
  "limit" INTEGER NOT NULL DEFAULT 0,
  "start" INTEGER NOT NULL DEFAULT 0,
  "end" INTEGER NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "desc" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "discount" REAL NOT NULL DEFAULT 0,
  "mutex" INTEGER NOT NULL DEFAULT 0,
  "order" INTEGER NOT NULL DEFAULT 0,
  "price_type" TEXT NOT NULL DEFAULT '',
  "price" TEXT NOT NULL DEFAULT '',
  "unlock_type" INTEGER NOT NULL DEFAULT 0,
  "unlock_num" INTEGER NOT NULL DEFAULT 0,
  "item1_id" INTEGER NOT NULL DEFAULT 0,
  "item1_num" INTEGER NOT NULL DEFAULT 0,
  "item1_rev_id" INTEGER NOT NULL DEFAULT 0,
  "group_price" TEXT NOT NULL DEFAULT '',
  "item2_id" INTEGER NOT NULL DEFAULT 0,
  "item2_num" INTEGER NOT NULL DEFAULT 0,
  "item2_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item3_id" INTEGER NOT NULL DEFAULT 0,
  "item3_num" INTEGER NOT NULL DEFAULT 0,
  "item3_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item4_id" INTEGER NOT NULL DEFAULT 0,
  "item4_num" INTEGER NOT NULL DEFAULT 0,
  "item4_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item5_id" INTEGER NOT NULL DEFAULT 0,
  "item5_num" INTEGER NOT NULL DEFAULT 0,
  "item5_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item6_id" INTEGER NOT NULL DEFAULT 0,
  "item6_num" INTEGER NOT NULL DEFAULT 0,
  "item6_rev_id" INTEGER NOT NULL DEFAULT 0,
  "effectdesc" TEXT NOT NULL DEFAULT ''
);

INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "name", "desc", "icon", "order", "price_type",
                            "price", "item1_id", "item1_num", "item1_rev_id", "effectdesc") VALUES
  (1001, 1, 1, 1, 'weapon_name_1001', 'weapon_desc_1001', 'goods_1001', 1, '1|2', '1000|100', 1001, 1, 1101,
   'weapon_desc_1001'),
  (1002, 1, 1, 1, 'weapon_name_1002', 'weapon_desc_1002', 'goods_1002', 2, '1', '800', 1002, 1, 1101,
   'weapon_desc_1002');

-- The rest of the armory's shelf: an assault rifle that waits for the harbour boss, a shotgun for
-- gold or diamonds in every chapter, a pistol, a VIP rifle, a hidden rifle (listed once owned), a
-- rifle a task unlocks and the downloadable AWM, sold for both until chapter 2 and for gold from
-- then on.
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "name", "desc", "icon", "order", "price_type",
                            "price", "unlock_type", "unlock_num", "item1_id", "item1_num", "item1_rev_id",
                            "effectdesc") VALUES
  (1003, 1, 1, 1, 'weapon_name_1003', 'weapon_desc_1003', 'goods_1003', 3, '1', '600', 1, 100105, 1003, 1, 1101,
   'weapon_desc_1003'),
  (1004, 1, 1, 1, 'weapon_name_1004', 'weapon_desc_1004', 'goods_1004', 4, '1|2', '700|70', 0, 0, 1004, 1, 1101,
   'weapon_desc_1004'),
  (1005, 1, 1, 1, 'weapon_name_1005', 'weapon_desc_1005', 'goods_1005', 5, '1', '400', 0, 0, 1005, 1, 1101,
   'weapon_desc_1005'),
  (1006, 1, 1, 1, 'weapon_name_1006', 'weapon_desc_1006', 'goods_1006', 6, '2', '200', 0, 0, 1006, 1, 1101,
   'weapon_desc_1006'),
  (1007, 1, 1, 1, 'weapon_name_1007', 'weapon_desc_1007', 'goods_1007', 7, '1', '500', 0, 0, 1007, 1, 1101,
   'weapon_desc_1007'),
  (1008, 1, 1, 1, 'weapon_name_1008', 'weapon_desc_1008', 'goods_1008', 8, '2', '300', 3, 0, 1008, 1, 1101,
   'weapon_desc_1008'),
  (1009, 1, 1, 1, 'weapon_name_1009', 'weapon_desc_1009', 'goods_1009', 9, '1|2', '5000|500', 0, 0, 1009, 1, 1101,
   'weapon_desc_1009');

-- The aide shelf of the mall (store 1, shelf 2): the battle props, one unit a goods. 200002 and
-- 200004 share an order; the rangefinder also sells in batches.
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "name", "desc", "icon", "order", "price_type",
                            "price", "item1_id", "item1_num", "group_price", "effectdesc") VALUES
  (200001, 1, 2, 0, 'prop_name_200001', 'prop_desc_200001', 'icon_200001', 1, '1', '20', 200001, 1,
   '1:1_10:0.9_50:0.8', 'prop_desc_200001'),
  (200002, 1, 2, 0, 'prop_name_200002', 'prop_desc_200002', 'icon_200002', 3, '2', '5', 200002, 1, '',
   'prop_desc_200002'),
  (200003, 1, 2, 0, 'prop_name_200003', 'prop_desc_200003', 'icon_200003', 2, '1', '50', 200003, 1, '',
   'prop_desc_200003'),
  (200004, 1, 2, 0, 'prop_name_200004', 'prop_desc_200004', 'icon_200004', 3, '2', '10', 200004, 1, '',
   'prop_desc_200004');

-- The fine-weapon lottery: loot boxes of the mall (store 1, shelf 7), one and ten draws for gold
-- or diamonds; the single diamond draw may be bought five times in all.
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "start", "end", "order", "price_type", "price",
                            "item1_id", "item1_num", "item1_rev_id") VALUES
  (10001, 1, 7, 0, 0, 0, 0, '1', '500', 2, 1, 0),
  (10002, 1, 7, 0, 0, 0, 0, '1', '4500', 2, 10, 0),
  (10003, 1, 7, 5, 0, 0, 0, '2', '30', 3, 1, 0),
  (10004, 1, 7, 0, 0, 0, 0, '2', '270', 3, 10, 0);

-- The lobby's discounted weapon: the SVD for 40 diamonds, once.
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "name", "desc", "icon", "order", "price_type",
                            "price", "item1_id", "item1_num", "item1_rev_id", "effectdesc") VALUES
  (70002, 1, 0, 1, 'weapon_name_1002', 'weapon_desc_1002', 'goods_1002', 0, '2', '40', 1002, 1, 1101,
   'weapon_desc_1002');

-- Offers: what each promotion holds, when it may be pushed and for how long. Promotion 2 is the
-- time-limited weapon pack of the newest chapter (the SVD, two days once stage 100101 is won).
CREATE TABLE "promotion" (
  "id" INTEGER PRIMARY KEY,
  "istrigger" REAL NOT NULL DEFAULT 0,
  "CNY" REAL NOT NULL DEFAULT 0,
  "USD" REAL NOT NULL DEFAULT 0,
  "discount" REAL NOT NULL DEFAULT 0,
  "diamond" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0,
  "weapon" INTEGER NOT NULL DEFAULT 0,
  "prop" INTEGER NOT NULL DEFAULT 0,
  "login" INTEGER NOT NULL DEFAULT 0,
  "pass" INTEGER NOT NULL DEFAULT 0,
  "failure" INTEGER NOT NULL DEFAULT 0,
  "exstore" TEXT NOT NULL DEFAULT '',
  "nomoney" REAL NOT NULL DEFAULT 0,
  "inlevel" TEXT NOT NULL DEFAULT '0',
  "outlevel" TEXT NOT NULL DEFAULT '0',
  "countdown" INTEGER NOT NULL DEFAULT 0,
  "triggercd" INTEGER NOT NULL DEFAULT 0,
  "initialprice" REAL NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "gem" INTEGER NOT NULL DEFAULT 0,
  "google_play" TEXT NOT NULL DEFAULT '',
  "app_store" TEXT NOT NULL DEFAULT '',
  "Initial" REAL NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0,
  "type_c" INTEGER NOT NULL DEFAULT 0,
  "buy_cro" INTEGER NOT NULL DEFAULT 0,
  "availableDays" INTEGER NOT NULL DEFAULT 0,
  "getNum" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "promotion" ("id", "istrigger", "CNY", "USD", "discount", "diamond", "gold", "weapon", "countdown",
                         "initialprice", "name", "google_play", "app_store", "Initial", "level") VALUES
  (2, 0, 30, 4.99, 0.5, 300, 5000, 1002, 172800, 60, 'promname2', 'longshot.pack.timelimit',
   'longshot.pack.timelimit', 9.99, 100101);

-- Promotion 11 removes the adverts for good and pays its diamonds once; its product is also a
-- "Recharge" row (type 6, on no store shelf) so the price shows before the store answers.
INSERT INTO "promotion" ("id", "CNY", "USD", "diamond", "name", "google_play", "app_store") VALUES
  (11, 18, 2.99, 300, 'promname11', 'longshot.noads', 'longshot.noads');
INSERT INTO "Recharge" ("id", "type", "price_cn", "price_us", "promotion", "app_store", "google_play") VALUES
  (611, 6, 18, 2.99, 11, 'longshot.noads', 'longshot.noads');

-- The offer packages' rows: the packs the re-login package pushes in turn, the weapons the weapon
-- push package offers after a battle, the packs and funds and their real-money products.

-- Promotions 1 (a gold and diamond pack), 5 (a weapon pack), 8 (the infinite-energy pack, bought
-- for diamonds), 21 and 22 (the gold and the diamond fund: 30 days, popped after three losses or by
-- the win of stage 100112, an hour between pops). None is pushed by chance or at the first login.
INSERT INTO "promotion" ("id", "istrigger", "CNY", "USD", "discount", "diamond", "gold", "weapon", "login",
                         "failure", "countdown", "triggercd", "initialprice", "name", "gem", "google_play",
                         "app_store", "Initial", "level", "type_c", "availableDays", "getNum") VALUES
  (1, 0, 6, 0.99, 0.5, 120, 3000, 0, 0, 0, 0, 0, 12, 'promname1', 0, 'longshot.pack.1', 'longshot.pack.1', 1.99, 0,
   1, 0, 0),
  (5, 0, 18, 2.99, 0.4, 100, 2000, 1006, 0, 0, 0, 0, 30, 'promname5', 0, 'longshot.pack.5', 'longshot.pack.5',
   4.99, 0, 0, 0, 0),
  (8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1800, 0, 'promname8', 40, '', '', 0, 0, 0, 0, 0),
  (21, 0, 30, 4.99, 0, 0, 10000, 0, 0, 3, 0, 3600, 0, 'promname21', 0, 'longshot.fund.gold', 'longshot.fund.gold',
   0, 0, 0, 30, 2000),
  (22, 0, 30, 4.99, 0, 300, 0, 0, 0, 0, 0, 3600, 0, 'promname22', 0, 'longshot.fund.diamond',
   'longshot.fund.diamond', 0, 0, 0, 30, 50);

-- Their products: row 302 is the time-limited pack (promotion 2); a fund's row holds what its
-- purchase grants. Type 6 keeps them off the top-up store's money shelves.
INSERT INTO "Recharge" ("id", "type", "group", "price_cn", "price_us", "diamond", "promotion", "gold", "app_store",
                        "google_play") VALUES
  (101, 6, 0, 6, 0.99, 0, 1, 0, 'longshot.pack.1', 'longshot.pack.1'),
  (105, 6, 0, 18, 2.99, 0, 5, 0, 'longshot.pack.5', 'longshot.pack.5'),
  (121, 6, 0, 30, 4.99, 0, 21, 10000, 'longshot.fund.gold', 'longshot.fund.gold'),
  (122, 6, 0, 30, 4.99, 300, 22, 0, 'longshot.fund.diamond', 'longshot.fund.diamond'),
  (302, 6, 0, 30, 4.99, 0, 2, 0, 'longshot.pack.timelimit', 'longshot.pack.timelimit');

-- The re-login package's daily turn: the pack of promotion 1, then a weapon with the pack of 5.
CREATE TABLE "PushPromotion" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "promotion" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "PushPromotion" ("id", "type", "promotion") VALUES
  (1, 1, 1),
  (2, 2, 5);

-- The weapon push package's rows: in chapter 1 after two wins a strong player and a weak one are
-- each offered a rifle at 70 %, after a loss the shotgun at 80 %; the first battle at player level 2
-- offers the AWM at half price. Half the battles make an offer.
CREATE TABLE "WeaponPush" (
  "id" INTEGER PRIMARY KEY,
  "chapter" INTEGER NOT NULL DEFAULT 0,
  "victory" INTEGER NOT NULL DEFAULT 0,
  "force" INTEGER NOT NULL DEFAULT 0,
  "interval" INTEGER NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0,
  "probability" REAL NOT NULL DEFAULT 0,
  "weapon_1" INTEGER NOT NULL DEFAULT 0,
  "discount_1" REAL NOT NULL DEFAULT 0,
  "weapon_2" INTEGER NOT NULL DEFAULT 0,
  "discount_2" REAL NOT NULL DEFAULT 0
);

INSERT INTO "WeaponPush" ("id", "chapter", "victory", "force", "interval", "level", "probability", "weapon_1",
                          "discount_1", "weapon_2", "discount_2") VALUES
  (1, 1, 1, 1, 2, 0, 0.5, 1006, 0.7, 1008, 0.7),
  (2, 1, 1, 0, 2, 0, 0.5, 1008, 0.7, 0, 0),
  (3, 1, 0, 0, 0, 0, 0.5, 1004, 0.8, 0, 0),
  (4, 0, 0, 0, 0, 2, 0.5, 1009, 0.5, 0, 0);

-- The top-up store's gold (111 .. 113) and diamond (201 .. 203) packs. Each pack names two others
-- in "area2" and "area3": the lack-money pop-up offers them beside it.
INSERT INTO "Recharge" ("id", "type", "group", "price_cn", "price_us", "diamond", "promotion", "gold", "app_store",
                        "google_play", "area2", "area3") VALUES
  (111, 1, 1, 6, 0.99, 0, 0, 2000, 'longshot.gold.111', 'longshot.gold.111', 112, 113),
  (112, 1, 2, 30, 4.99, 0, 0, 12000, 'longshot.gold.112', 'longshot.gold.112', 111, 113),
  (113, 1, 3, 68, 9.99, 0, 0, 30000, 'longshot.gold.113', 'longshot.gold.113', 111, 112),
  (201, 2, 1, 6, 0.99, 80, 0, 0, 'longshot.diamond.201', 'longshot.diamond.201', 202, 203),
  (202, 2, 2, 30, 4.99, 500, 0, 0, 'longshot.diamond.202', 'longshot.diamond.202', 201, 203),
  (203, 2, 3, 68, 9.99, 1200, 0, 0, 'longshot.diamond.203', 'longshot.diamond.203', 201, 202);
UPDATE "Recharge" SET "area2" = 111, "area3" = 112 WHERE "id" = 1;
UPDATE "Recharge" SET "area2" = 201, "area3" = 202 WHERE "id" IN (2, 3);

-- The in-game store's shelves beside the weapons: a supply crate of loot package 2 (shelf 7, twice
-- until the end of 2029), a gift pack at 20% off (shelf 5, three times), the daily sale (shelf 6:
-- medkits twice a day, sidearm fragments without a limit), medkits (shelf 3) and the sidearm at half
-- price on the discount shelf (9).
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "limit", "end", "name", "desc", "icon", "discount",
                            "price_type", "price", "item1_id", "item1_num", "item1_rev_id", "item2_id",
                            "item2_num") VALUES
  (20001, 1, 7, 2, 1893456000, 'goods_name_20001', 'goods_desc_20001', 'box_20001', 0, '2', '120', 2, 1, 0, 0, 0),
  (30001, 1, 5, 3, 0, 'goods_name_30001', '', 'gift_30001', 0.8, '1', '2000', 3001, 5, 0, 5001, 3),
  (40001, 1, 6, 2, 0, 'goods_name_40001', '', 'icon_3001', 0, '1', '100', 3001, 3, 0, 0, 0),
  (40002, 1, 6, 0, 0, 'goods_name_40002', '', 'icon_4001', 0, '1', '300', 4001, 5, 0, 0, 0),
  (50001, 1, 3, 0, 0, 'goods_name_50001', '', 'icon_3001', 0, '1', '50', 3001, 1, 0, 0, 0),
  (80001, 1, 9, 1, 0, 'weapon_name_1005', 'weapon_desc_1005', 'goods_1005', 0.5, '2', '40', 1005, 1, 1101, 0, 0);

-- The holiday gift bags: the one-time diamond bag (promotion 19, the zombie rifle) and the regular
-- diamond bag (23, the dark-age rifle), sold as type-6 rows on no store shelf.
INSERT INTO "promotion" ("id", "CNY", "USD", "diamond", "gold", "weapon", "name", "google_play", "app_store") VALUES
  (19, 6, 0.99, 200, 0, 108054, 'promname19', 'longshot.holiday.jewel1', 'longshot.holiday.jewel1'),
  (23, 30, 4.99, 600, 5000, 108014, 'promname23', 'longshot.holiday.jewel', 'longshot.holiday.jewel');
INSERT INTO "Recharge" ("id", "type", "price_cn", "price_us", "promotion", "app_store", "google_play") VALUES
  (619, 6, 6, 0.99, 19, 'longshot.holiday.jewel1', 'longshot.holiday.jewel1'),
  (623, 6, 30, 4.99, 23, 'longshot.holiday.jewel', 'longshot.holiday.jewel');

-- The main page's holiday pack (promotion 9): the spring-festival rifle with gold and diamonds at
-- about half the regular price; never pushed, bought from its panel only.
INSERT INTO "promotion" ("id", "CNY", "USD", "discount", "diamond", "gold", "weapon", "initialprice", "name",
                         "google_play", "app_store", "Initial") VALUES
  (9, 30, 4.99, 0.5, 300, 5000, 103024, 60, 'promname9', 'longshot.pack.holiday', 'longshot.pack.holiday', 9.99);
INSERT INTO "Recharge" ("id", "type", "price_cn", "price_us", "promotion", "app_store", "google_play") VALUES
  (609, 6, 30, 4.99, 9, 'longshot.pack.holiday', 'longshot.pack.holiday');
-- The offered rifles' goods (on no shelf): what a pack's purchase grants as its weapon (the main
-- page's pack 103024, the holiday promotion's pop-up 102322, the gift bags 108054 and 108014).
INSERT INTO "PurchaseItem" ("id", "store_type", "shop_type", "name", "desc", "icon", "price_type", "price", "item1_id",
                            "item1_num", "item1_rev_id") VALUES
  (103024, 1, 0, 'weapon_name_103024', 'weapon_desc_103024', 'goods_1001', '2', '0', 103024, 1, 1101),
  (102322, 1, 0, 'weapon_name_102322', 'weapon_desc_102322', 'goods_1001', '2', '0', 102322, 1, 1101),
  (108054, 1, 0, 'weapon_name_108054', 'weapon_desc_108054', 'goods_1001', '2', '0', 108054, 1, 1101),
  (108014, 1, 0, 'weapon_name_108014', 'weapon_desc_108014', 'goods_1001', '2', '0', 108014, 1, 1101);
