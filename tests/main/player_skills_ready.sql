-- A returning player who has won every stage before the skill stage 100206, carrying three medkits
-- (200003) in the first item slot and two bursting rounds (200002) in the second; the third slot is
-- empty.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100103, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100104, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100105, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100201, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100202, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100203, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100204, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100205, 1, '{"1":1,"2":1,"3":1}', 1);
-- Chapter 2 opens on the first chapter's blacklist stage.
INSERT INTO "player_gve_stage" ("player_id", "stage_id", "day", "count", "score") VALUES (39, 100105, 0, 1, 0);
UPDATE "player" SET "level" = 3 WHERE "id" = 39;
UPDATE "player_force" SET "primaryskill" = 200003, "secondaryskill" = 200002, "tertiaryskill" = 0 WHERE "player_id" = 39;
UPDATE "player_consumable" SET "equiped" = 0, "equiped_count" = 0 WHERE "player_id" = 39 AND "prop_id" = 200001;
UPDATE "player_consumable" SET "equiped" = 1, "equiped_count" = 3 WHERE "player_id" = 39 AND "prop_id" = 200003;
INSERT INTO "player_consumable" ("player_id", "prop_id", "count", "equiped", "equiped_count")
  VALUES (39, 200002, 2, 2, 2);
