-- The online-time gifts, taken in id order and again from 1 after the last. "cd" is the countdown
-- in seconds that leads to the gift; "gold" grows with the newest unlocked chapter.
CREATE TABLE "OnlineReward" (
  "id" INTEGER PRIMARY KEY,
  "onlinetime" INTEGER NOT NULL DEFAULT 0,
  "gold" INTEGER NOT NULL DEFAULT 0,
  "gem" INTEGER NOT NULL DEFAULT 0,
  "cd" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "OnlineReward" ("id", "onlinetime", "gold", "gem", "cd") VALUES
  (1, 10, 200, 5, 10),
  (2, 600, 500, 0, 600),
  (3, 1200, 800, 10, 1200);
