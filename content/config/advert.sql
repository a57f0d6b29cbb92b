-- The rewarded-video and interstitial placements. Row 7 is the mission map's video: gold scaled by
-- the newest chapter, three views a day.
CREATE TABLE "Advertising" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "trigger" REAL NOT NULL DEFAULT 0,
  "cd" REAL NOT NULL DEFAULT 0,
  "cd1" REAL NOT NULL DEFAULT 0,
  "viewnum" INTEGER NOT NULL DEFAULT 0,
  "gem" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0,
  "random" REAL NOT NULL DEFAULT 0,
  "power" INTEGER NOT NULL DEFAULT 0,
  "admob_Andriod" TEXT NOT NULL DEFAULT '',
  "admob_IOS" TEXT NOT NULL DEFAULT ''
);

INSERT INTO "Advertising" ("id", "type", "trigger", "cd", "cd1", "viewnum", "gem", "gold", "random", "power",
                           "admob_Andriod", "admob_IOS") VALUES
  (7, 0, 0, 300, 0, 3, 0, 500, 0, 0, '', '');
