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
