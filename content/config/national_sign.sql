-- The awards of the holiday seven-day sign-in, one row a day; "id" is the day sent to the sign-in
-- service and "group_active" the position of the "ActiveCro" row (the holiday group, 1) the day
-- belongs to. item1 is the headline item; a row with further items shows as a gift bag.
CREATE TABLE "NationalAward" (
  "id" INTEGER PRIMARY KEY,
  "item1_id" INTEGER NOT NULL DEFAULT 0, "item1_num" INTEGER NOT NULL DEFAULT 0, "item1_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item2_id" INTEGER NOT NULL DEFAULT 0, "item2_num" INTEGER NOT NULL DEFAULT 0, "item2_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item3_id" INTEGER NOT NULL DEFAULT 0, "item3_num" INTEGER NOT NULL DEFAULT 0, "item3_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item4_id" INTEGER NOT NULL DEFAULT 0, "item4_num" INTEGER NOT NULL DEFAULT 0, "item4_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item5_id" INTEGER NOT NULL DEFAULT 0, "item5_num" INTEGER NOT NULL DEFAULT 0, "item5_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item6_id" INTEGER NOT NULL DEFAULT 0, "item6_num" INTEGER NOT NULL DEFAULT 0, "item6_rev_id" INTEGER NOT NULL DEFAULT 0,
  "group_active" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "NationalAward" ("id", "item1_id", "item1_num", "item1_rev_id", "item2_id", "item2_num", "item2_rev_id",
                             "item3_id", "item3_num", "item3_rev_id", "group_active") VALUES
  (101, 900001, 500, 0, 0, 0, 0, 0, 0, 0, 1),
  (102, 900003, 100, 0, 0, 0, 0, 0, 0, 0, 1),
  (103, 900002, 20, 0, 0, 0, 0, 0, 0, 0, 1),
  (104, 900001, 800, 0, 200001, 3, 0, 200003, 2, 0, 1),
  (105, 900003, 300, 0, 0, 0, 0, 0, 0, 0, 1),
  (106, 900002, 50, 0, 200002, 2, 0, 0, 0, 0, 1),
  (107, 1002, 1, 1012, 0, 0, 0, 0, 0, 0, 1);
