-- Player levels: row n holds the experience level n needs and the diamonds for reaching it.
CREATE TABLE "ActorUpgrade" (
  "id" INTEGER PRIMARY KEY,
  "exp" INTEGER NOT NULL DEFAULT 0,
  "ep" INTEGER NOT NULL DEFAULT 0,
  "reward" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "ActorLevel" (
  "id" INTEGER PRIMARY KEY,
  "lv" INTEGER NOT NULL DEFAULT 0,
  "ep" INTEGER NOT NULL DEFAULT 0,
  "atk" INTEGER NOT NULL DEFAULT 0,
  "hp" INTEGER NOT NULL DEFAULT 0,
  "def" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "ActorUpgrade" ("id", "exp", "ep", "reward") VALUES
  (1, 100, 0, 10), (2, 150, 0, 10), (3, 220, 0, 15), (4, 300, 0, 15), (5, 400, 0, 20),
  (6, 520, 0, 20), (7, 660, 0, 25), (8, 820, 0, 25), (9, 1000, 0, 30), (10, 0, 0, 30);
INSERT INTO "ActorLevel" ("id", "lv", "ep", "atk", "hp", "def") VALUES
  (1, 1, 30, 10, 1000, 10), (2, 2, 30, 12, 1100, 12), (3, 3, 31, 14, 1200, 14), (4, 4, 31, 16, 1300, 16),
  (5, 5, 32, 18, 1400, 18), (6, 6, 32, 20, 1500, 20), (7, 7, 33, 22, 1600, 22), (8, 8, 33, 24, 1700, 24),
  (9, 9, 34, 26, 1800, 26), (10, 10, 35, 28, 1900, 28);
