-- Tuning numbers by id (StaticType).
CREATE TABLE "StaticValue" (
  "id" INTEGER PRIMARY KEY,
  "value" REAL NOT NULL DEFAULT 0
);

INSERT INTO "StaticValue" ("id", "value") VALUES
  (1, 1.2), (2, 0.05), (3, 300), (4, 30), (5, 5), (6, 3), (7, 0.5), (8, 5), (9, 1), (10, 3),
  (11, 1), (12, 100), (13, 1.2), (14, 0.05), (15, 1), (16, 100), (17, 20), (18, 30), (19, 1.5), (20, 10),
  (21, 50), (22, 9999), (23, 100103), (24, 100103), (25, 0.2), (26, 0.2), (27, 40), (28, 100102), (29, 100),
  (30, 100101), (38, 0.3);
-- The target range's gold factor.
INSERT INTO "StaticValue" ("id", "value") VALUES (39, 1.5);
-- The contract order's bands: a draw from 1 to 100 at or above 100 x the value takes the band.
INSERT INTO "StaticValue" ("id", "value") VALUES (32, 0.8), (33, 0.6), (34, 0.4), (35, 0.2);
