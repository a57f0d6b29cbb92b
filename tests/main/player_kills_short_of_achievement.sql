-- A new player five kills short of the 200-kill achievement: winning the first stage finishes it,
-- and the win page stays until the player leaves it.
INSERT INTO "player_achivement" ("player_id", "achive_id", "status", "param1") VALUES (39, 6, 1, 195);
