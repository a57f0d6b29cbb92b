-- A player whose tutorial waits at the item lesson (phase 5), the first stage won: the mission map
-- opens on stage 100102.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1);
UPDATE "player_module_status" SET "int1" = 5, "int2" = 0, "int3" = 0 WHERE "player_id" = 39 AND "type" = 300;
