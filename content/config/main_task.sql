-- Main tasks: a fixed list; the player's rows ("player_main_task") are content, nothing writes them.
CREATE TABLE "MainTask" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "name" TEXT NOT NULL DEFAULT '',
  "description" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "unlock_lv" INTEGER NOT NULL DEFAULT 0,
  "unlock_stage" INTEGER NOT NULL DEFAULT 0,
  "param1" INTEGER NOT NULL DEFAULT 0,
  "param2" INTEGER NOT NULL DEFAULT 0,
  "param3" INTEGER NOT NULL DEFAULT 0,
  "award_count" INTEGER NOT NULL DEFAULT 0,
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

INSERT INTO "MainTask" ("id", "type", "name", "description", "icon", "unlock_lv", "param2", "award_count",
                        "item1_id", "item1_num", "item2_id", "item2_num") VALUES
  (1001, 2, 'main_task_name_1001', 'main_task_desc_1001', 'task_icon_5', 1, 5, 2, 900001, 500, 900002, 10),
  (1002, 3, 'main_task_name_1002', 'main_task_desc_1002', 'task_icon_6', 1, 100, 1, 900002, 20, 0, 0);
