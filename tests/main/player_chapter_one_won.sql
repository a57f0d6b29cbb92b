-- A returning player who has won the first chapter: the blacklist and the raid are open to him and
-- the interstitials play after his side battles.
INSERT INTO "player_stage_level" ("player_id", "stage_level_id", "status", "stars", "times")
VALUES (39, 100101, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100102, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100103, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100104, 1, '{"1":1,"2":1,"3":1}', 1),
       (39, 100105, 1, '{"1":1,"2":1,"3":1}', 1);
