-- The newcomer's seven-day sign-in gifts, one row a day: days 1-7 the first week, 8-14 the second,
-- 15-21 the third, 22 on every later week. "group_active" is the "ActiveCro" position of the
-- daily-sign group (2). An item id of 0 is no item; a day with a second item shows as a bag.
CREATE TABLE "NewbieSignAward" (
  "id" INTEGER PRIMARY KEY,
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
  "item5_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item6_id" INTEGER NOT NULL DEFAULT 0,
  "item6_num" INTEGER NOT NULL DEFAULT 0,
  "item6_rev_id" INTEGER NOT NULL DEFAULT 0,
  "group_active" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "NewbieSignAward" ("id", "item1_id", "item1_num", "item1_rev_id", "item2_id", "item2_num", "item2_rev_id", "item3_id", "item3_num", "item3_rev_id", "item4_id", "item4_num", "item4_rev_id", "item5_id", "item5_num", "item5_rev_id", "item6_id", "item6_num", "item6_rev_id", "group_active") VALUES
  (1, 900001, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (2, 900002, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (3, 900001, 800, 0, 900002, 10, 0, 200001, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (4, 900001, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (5, 900002, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (6, 200002, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (7, 1003, 1, 1101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (8, 900001, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
  (22, 900001, 2000, 0, 900002, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
