-- Achievements and daily tasks. Daily task ids run 1 ... n in table order: a new day keeps the
-- doubled awards by position.
CREATE TABLE "Achivement" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "title" TEXT NOT NULL DEFAULT '',
  "desc" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0,
  "level" INTEGER NOT NULL DEFAULT 0,
  "unlock_id" INTEGER NOT NULL DEFAULT 0,
  "unlock_lv" INTEGER NOT NULL DEFAULT 0,
  "item1_id" INTEGER NOT NULL DEFAULT 0,
  "item1_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item1_num" INTEGER NOT NULL DEFAULT 0,
  "item2_id" INTEGER NOT NULL DEFAULT 0,
  "item2_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item2_num" INTEGER NOT NULL DEFAULT 0,
  "item3_id" INTEGER NOT NULL DEFAULT 0,
  "item3_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item3_num" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "DailyTask" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "series" INTEGER NOT NULL DEFAULT 0,
  "degree" INTEGER NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "description" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "unlock_lv" INTEGER NOT NULL DEFAULT 0,
  "unlock_stage" INTEGER NOT NULL DEFAULT 0,
  "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0,
  "param3" INTEGER NOT NULL DEFAULT 0,
  "progress_type" INTEGER NOT NULL DEFAULT 0,
  "award_count" INTEGER NOT NULL DEFAULT 0,
  "item1_id" INTEGER NOT NULL DEFAULT 0,
  "item1_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item1_num" INTEGER NOT NULL DEFAULT 0,
  "item2_id" INTEGER NOT NULL DEFAULT 0,
  "item2_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item2_num" INTEGER NOT NULL DEFAULT 0,
  "item3_id" INTEGER NOT NULL DEFAULT 0,
  "item3_rev_id" INTEGER NOT NULL DEFAULT 0,
  "item3_num" INTEGER NOT NULL DEFAULT 0,
  "shour" INTEGER NOT NULL DEFAULT 0,
  "ehour" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "Achivement" ("id", "type", "title", "desc", "icon", "param1", "param2", "level", "item1_id", "item1_num")
  VALUES
  (1, 2, 'achieve_title_1', 'achieve_desc_1', 'achieve_icon_1', 3, 0, 1, 900002, 20),
  (2, 7, 'achieve_title_2', 'achieve_desc_2', 'achieve_icon_2', 5, 0, 1, 900002, 30),
  (3, 9, 'achieve_title_3', 'achieve_desc_3', 'achieve_icon_3', 5, 0, 1, 900001, 500),
  (4, 13, 'achieve_title_4', 'achieve_desc_4', 'achieve_icon_4', 10, 0, 1, 900002, 20),
  (5, 14, 'achieve_title_5', 'achieve_desc_5', 'achieve_icon_5', 50, 0, 1, 900001, 1000);
INSERT INTO "DailyTask" ("id", "type", "series", "degree", "name", "description", "icon", "unlock_lv", "param1",
                         "param2", "progress_type", "award_count", "item1_id", "item1_num", "item2_id", "item2_num",
                         "shour", "ehour") VALUES
  (1, 33, 1, 1, 'task_name_1', 'task_desc_1', 'task_icon_1', 1, 0, 8, 0, 1, 900001, 200, 0, 0, 0, 24),
  (2, 34, 1, 1, 'task_name_2', 'task_desc_2', 'task_icon_2', 1, 0, 10, 0, 1, 900001, 200, 0, 0, 0, 24),
  (3, 38, 1, 1, 'task_name_3', 'task_desc_3', 'task_icon_3', 1, 0, 5, 1, 1, 900001, 300, 0, 0, 0, 24),
  (4, 39, 1, 1, 'task_name_4', 'task_desc_4', 'task_icon_4', 1, 0, 5, 1, 1, 900001, 300, 0, 0, 0, 24),
  (5, 41, 1, 1, 'task_name_5', 'task_desc_5', 'task_icon_5', 1, 0, 1, 1, 2, 900001, 300, 900002, 5, 0, 24),
  (6, 42, 1, 1, 'task_name_6', 'task_desc_6', 'task_icon_6', 1, 0, 30, 1, 1, 900001, 500, 0, 0, 0, 24),
  (7, 43, 1, 1, 'task_name_7', 'task_desc_7', 'task_icon_7', 1, 0, 10, 1, 1, 900002, 5, 0, 0, 0, 24),
  (8, 44, 1, 1, 'task_name_8', 'task_desc_8', 'task_icon_8', 3, 0, 2, 1, 1, 900002, 5, 0, 0, 0, 24),
  (9, 45, 1, 1, 'task_name_9', 'task_desc_9', 'task_icon_9', 1, 0, 5, 1, 1, 3001, 1, 0, 0, 0, 24),
  (10, 46, 1, 1, 'task_name_10', 'task_desc_10', 'task_icon_10', 1, 0, 3, 1, 1, 900001, 300, 0, 0, 0, 24);
