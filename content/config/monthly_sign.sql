-- The monthly sign-in calendar: one gift per day of December (gold, diamonds on each seventh day,
-- medkits on each fifth; "vip" and "x" are the VIP level and multiplier on the day's badge), and two
-- gifts for the sign-in days of the month.
CREATE TABLE "SignAward" (
  "id" INTEGER PRIMARY KEY,
  "month" INTEGER NOT NULL DEFAULT 0,
  "days" INTEGER NOT NULL DEFAULT 0,
  "item_id" INTEGER NOT NULL DEFAULT 0,
  "item_num" INTEGER NOT NULL DEFAULT 0,
  "item_rev_id" INTEGER NOT NULL DEFAULT 0,
  "vip" INTEGER NOT NULL DEFAULT 0,
  "x" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "SignAward" ("id", "month", "days", "item_id", "item_num", "item_rev_id", "vip", "x") VALUES
  (1201, 12, 1, 900001, 100, 0, 0, 0),
  (1202, 12, 2, 900001, 100, 0, 0, 0),
  (1203, 12, 3, 900001, 100, 0, 1, 2),
  (1204, 12, 4, 900001, 100, 0, 0, 0),
  (1205, 12, 5, 3001, 2, 0, 0, 0),
  (1206, 12, 6, 900001, 100, 0, 1, 2),
  (1207, 12, 7, 900002, 20, 0, 2, 2),
  (1208, 12, 8, 900001, 100, 0, 0, 0),
  (1209, 12, 9, 900001, 100, 0, 1, 2),
  (1210, 12, 10, 3001, 2, 0, 0, 0),
  (1211, 12, 11, 900001, 200, 0, 0, 0),
  (1212, 12, 12, 900001, 200, 0, 1, 2),
  (1213, 12, 13, 900001, 200, 0, 0, 0),
  (1214, 12, 14, 900002, 20, 0, 2, 2),
  (1215, 12, 15, 3001, 2, 0, 0, 0),
  (1216, 12, 16, 900001, 200, 0, 0, 0),
  (1217, 12, 17, 900001, 200, 0, 0, 0),
  (1218, 12, 18, 900001, 200, 0, 1, 2),
  (1219, 12, 19, 900001, 200, 0, 0, 0),
  (1220, 12, 20, 3001, 2, 0, 0, 0),
  (1221, 12, 21, 900002, 20, 0, 2, 2),
  (1222, 12, 22, 900001, 300, 0, 0, 0),
  (1223, 12, 23, 900001, 300, 0, 0, 0),
  (1224, 12, 24, 900001, 300, 0, 1, 2),
  (1225, 12, 25, 3001, 2, 0, 0, 0),
  (1226, 12, 26, 900001, 300, 0, 0, 0),
  (1227, 12, 27, 900001, 300, 0, 1, 2),
  (1228, 12, 28, 900002, 20, 0, 2, 2),
  (1229, 12, 29, 900001, 300, 0, 0, 0),
  (1230, 12, 30, 3001, 2, 0, 0, 0),
  (1231, 12, 31, 900001, 400, 0, 0, 0);

CREATE TABLE "SignAccAward" (
  "id" INTEGER PRIMARY KEY,
  "days" INTEGER NOT NULL DEFAULT 0,
  "item1_id" INTEGER NOT NULL DEFAULT 0,
  "item1_num" INTEGER NOT NULL DEFAULT 0,
  "item1_rev_id" INTEGER NOT NULL DEFAULT 0,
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
  "item5_rev_id" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "SignAccAward" ("id", "days", "item1_id", "item1_num", "item1_rev_id", "item2_id", "item2_num",
                            "item2_rev_id") VALUES
  (1, 7, 900001, 500, 0, 3001, 3, 0),
  (2, 15, 900002, 50, 0, 0, 0, 0);
