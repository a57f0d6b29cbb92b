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
