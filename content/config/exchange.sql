-- Money exchanges: diamonds for gold, diamonds for energy.
CREATE TABLE "GoldBuy" (
  "id" INTEGER PRIMARY KEY,
  "diamond" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "GoldBuy" ("id", "diamond", "gold") VALUES (1, 10, 1000);

CREATE TABLE "EpBuy" (
  "id" INTEGER PRIMARY KEY,
  "diamond" INTEGER NOT NULL DEFAULT 0,
  "ep" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "EpBuy" ("id", "diamond", "ep") VALUES (1, 40, 40);
