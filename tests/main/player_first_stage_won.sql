-- A player who has won the first stage: the mission map starts the second (1-2).
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1);
