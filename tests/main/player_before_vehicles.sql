-- A returning player who has won every stage before the vehicle stage: the first chapter and
-- chapter 2's first four stages; the mission map opens on stage 100205.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100103, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100104, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100105, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100201, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100202, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100203, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100204, 1, '{"1":1,"2":1,"3":1}', 1);
-- Chapter 2 opens on the first chapter's blacklist stage.
INSERT INTO "player_gve_stage" ("player_id", "stage_id", "day", "count", "score") VALUES (39, 100105, 0, 1, 0);
-- The vehicle stage asks for level 3.
UPDATE "player" SET "level" = 3 WHERE "id" = 39;
