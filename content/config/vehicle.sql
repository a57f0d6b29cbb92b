-- Vehicles a stage can spawn (truck, helicopter, tank, elevator, pickup) and their growth curve.
CREATE TABLE "VehicleBase" (
  "id" INTEGER PRIMARY KEY,
  "fBaseSpeed" REAL NOT NULL DEFAULT 0,
  "fGrowSpeed" REAL NOT NULL DEFAULT 0,
  "iBaseHP" INTEGER NOT NULL DEFAULT 0,
  "iGrowHP" INTEGER NOT NULL DEFAULT 0,
  "iBaseDamage" INTEGER NOT NULL DEFAULT 0,
  "iGrowDamage" INTEGER NOT NULL DEFAULT 0,
  "iBaseArmor" INTEGER NOT NULL DEFAULT 0,
  "iGrowArmor" INTEGER NOT NULL DEFAULT 0,
  "iHitRate" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "VehicleBase" VALUES (1, 0, 0, 100, 7, 10, 2, 0, 0, 60);

CREATE TABLE "VehicleInfo" (
  "id" INTEGER PRIMARY KEY,
  "iLevel" INTEGER NOT NULL DEFAULT 0,
  "szPrefabPath" TEXT NOT NULL DEFAULT '',
  "iUnitType" INTEGER NOT NULL DEFAULT 0,
  "szDisplayName" TEXT NOT NULL DEFAULT '',
  "iAttrType" INTEGER NOT NULL DEFAULT 0,
  "fMoveSpeed" REAL NOT NULL DEFAULT 0,
  "iMainWeaponResId" INTEGER NOT NULL DEFAULT 0,
  "iSkillResId" INTEGER NOT NULL DEFAULT 0,
  "fHealthFactor" REAL NOT NULL DEFAULT 0,
  "fDamageFactor" REAL NOT NULL DEFAULT 0,
  "fHitRateFactor" REAL NOT NULL DEFAULT 0,
  "fRewardScoreFactor" REAL NOT NULL DEFAULT 0,
  "fRewardGoldFactor" REAL NOT NULL DEFAULT 0,
  "fRewardDiamondFactor" REAL NOT NULL DEFAULT 0,
  "iTag" INTEGER NOT NULL DEFAULT 0,
  "iIsShowCamera" INTEGER NOT NULL DEFAULT 0,
  "fShowCameraTime" REAL NOT NULL DEFAULT 0,
  "szShowCameraText" TEXT NOT NULL DEFAULT '',
  "iTeamNum" INTEGER NOT NULL DEFAULT 0,
  "iIsUseIncLevel" INTEGER NOT NULL DEFAULT 0,
  "iIncLevelDelta" INTEGER NOT NULL DEFAULT 0,
  "clothes" INTEGER NOT NULL DEFAULT 0,
  "speedUp" INTEGER NOT NULL DEFAULT 1
);
INSERT INTO "VehicleInfo" ("id", "iLevel", "szPrefabPath", "szDisplayName", "iAttrType", "fMoveSpeed",
  "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor", "fRewardScoreFactor",
  "fRewardGoldFactor", "fRewardDiamondFactor", "speedUp") VALUES
  (1, 0, 'Truck_01', 'unit_truck', 1, 4, 2001, 1.5, 1, 1, 1, 1, 1, 2),
  (2, 0, 'Heli_01', 'unit_helicopter', 1, 0, 0, 1, 1, 1, 1, 1, 1, 1),
  (3, 0, 'T64', 'unit_tank', 1, 3, 0, 2, 1, 1, 1, 1, 1, 1),
  (4, 0, 'Elevator_01', 'unit_elevator', 1, 0, 0, 0.5, 1, 1, 1, 1, 1, 1),
  (5, 0, 'Pickup_01', 'unit_pickup', 1, 4, 0, 1, 1, 1, 1, 1, 1, 1),
  -- the chase stage's ride: a police car's name puts it on the player's side
  (6, 0, 'police_car_Truck_01', 'unit_truck', 1, 4, 2001, 1.5, 1, 1, 1, 1, 1, 2);
