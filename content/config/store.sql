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
  (3, 2, 2, 30, 4.99, 330, 0, 0, 'longshot.diamond.2', 'longshot.diamond.2');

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
  (1002, 1, 1, 1, 'weapon_name_1002', 'weapon_desc_1002', 'goods_1002', 2, '1|2', '3000|300', 1002, 1, 1101,
   'weapon_desc_1002');
