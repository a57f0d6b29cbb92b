-- A player who has won the first two stages: the mission map starts the third (1-3).
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1);
-- Stage 1-3 asks for level 2.
UPDATE "player" SET "level" = 2 WHERE "id" = 39;
