-- A player whose tutorial waits at the first bullet-drop lesson (phase 12) and who has won the first
-- chapter: the mission map opens on stage 100201, the lesson's stage.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100103, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100104, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100105, 1, '{"1":1,"2":1,"3":1}', 1);
-- Chapter 2 opens on the first chapter's blacklist stage.
INSERT INTO "player_gve_stage" ("player_id", "stage_id", "day", "count", "score") VALUES (39, 100105, 0, 1, 0);
-- Chapter 2's stages ask for level 3.
UPDATE "player" SET "level" = 3 WHERE "id" = 39;
UPDATE "player_module_status" SET "int1" = 12, "int2" = 0, "int3" = 0 WHERE "player_id" = 39 AND "type" = 300;
