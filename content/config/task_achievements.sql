-- The achievements that follow others: the second kill tier opens when the first is claimed and
-- starts from the kills already counted; watching videos can be earned again and again.
INSERT INTO "Achivement" ("id", "type", "title", "desc", "icon", "param1", "param2", "level", "unlock_id",
                          "item1_id", "item1_num", "item2_id", "item2_num")
  VALUES
  (6, 14, 'achieve_title_6', 'achieve_desc_6', 'achieve_icon_6', 200, 0, 2, 5, 900001, 2000, 900002, 20),
  (7, 16, 'achieve_title_7', 'achieve_desc_7', 'achieve_icon_7', 3, 0, 1, 0, 900002, 10, 0, 0);
