-- A returning player who has won the first three stages: the holiday event's entry is open to him.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100103, 1, '{"1":1,"2":1,"3":1}', 1);
-- Half way to level 2: a won battle levels him up, so its win page waits for him.
UPDATE "player" SET "exp" = 50 WHERE "id" = 39;
