-- The activity groups. "group" lists the activity types joined by "|" (1 holiday sign-in, 2 shop,
-- 3 holiday battles, 4 turntable, 5 newbie daily sign-in); times are "0" for no bound, else
-- "year:month:day:hour:minute:second" in local time. Rows are numbered 1, 2, 3 in order: the
-- sign-in awards and the turntable compare their "group_active" with that position.
CREATE TABLE "ActiveCro" (
  "id" INTEGER PRIMARY KEY,
  "group" TEXT NOT NULL DEFAULT '',
  "open" INTEGER NOT NULL DEFAULT 0,
  "time_start" TEXT NOT NULL DEFAULT '0',
  "time_end" TEXT NOT NULL DEFAULT '0'
);

INSERT INTO "ActiveCro" ("id", "group", "open", "time_start", "time_end") VALUES
  (1, '1|2|3|4', 1, '0', '0'),
  (2, '5', 1, '0', '0'),
  (3, '4', 0, '0', '0');
