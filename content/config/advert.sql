-- The rewarded-video and interstitial placements. Rows 2 to 4 are interstitials (type 1): cd is
-- the interval before stage 100110 is won, cd1 after. The others are rewarded videos; viewnum is
-- compared with one daily count shared by all of them. Row 7 is the mission map's video: gold
-- scaled by the newest chapter, three views a day, and the limit the no-video notice names.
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
  (2, 1, 0, 120, 90, 0, 0, 0, 0, 0, '', ''),
  (3, 1, 0, 180, 120, 0, 0, 0, 0, 0, '', ''),
  (4, 1, 0, 180, 120, 0, 0, 0, 0, 0, '', ''),
  (6, 0, 0, 300, 0, 20, 0, 500, 0, 0, '', ''),
  (7, 0, 0, 300, 0, 3, 0, 500, 0, 0, '', ''),
  (8, 0, 0, 0, 0, 20, 0, 0, 0, 5, '', ''),
  (9, 0, 0.3, 0, 0, 20, 20, 800, 0.5, 0, '', ''),
  (10, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (11, 0, 0, 600, 0, 20, 20, 0, 0, 0, '', ''),
  (12, 0, 0, 600, 0, 20, 0, 1000, 0, 0, '', ''),
  (13, 0, 0, 300, 0, 20, 0, 0, 0, 0, '', ''),
  (15, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (17, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (18, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (19, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', ''),
  (22, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', '');
