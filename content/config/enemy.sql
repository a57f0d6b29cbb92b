-- Five enemy kinds (soldier, elite soldier, boss, marksman, shotgunner), their attributes, weapons and AI timings.
CREATE TABLE "BotBase" (
  "id" INTEGER PRIMARY KEY,
  "iLevel" INTEGER NOT NULL DEFAULT 0,
  "szPrefabPath" TEXT NOT NULL DEFAULT '',
  "iUnitType" INTEGER NOT NULL DEFAULT 0,
  "szDisplayName" TEXT NOT NULL DEFAULT '',
  "icon" TEXT NOT NULL DEFAULT '',
  "szTitle" TEXT NOT NULL DEFAULT '',
  "iAttrType" INTEGER NOT NULL DEFAULT 0,
  "iAIID" INTEGER NOT NULL DEFAULT 0,
  "fMoveSpeed" REAL NOT NULL DEFAULT 0,
  "iMainWeaponResId" INTEGER NOT NULL DEFAULT 0,
  "fHealthFactor" REAL NOT NULL DEFAULT 0,
  "fDamageFactor" REAL NOT NULL DEFAULT 0,
  "fHitRateFactor" REAL NOT NULL DEFAULT 0,
  "fSkillPowerFactor" REAL NOT NULL DEFAULT 0,
  "fRewardScoreFactor" REAL NOT NULL DEFAULT 0,
  "fRewardGoldFactor" REAL NOT NULL DEFAULT 0,
  "fRewardDiamondFactor" REAL NOT NULL DEFAULT 0,
  "iTag" INTEGER NOT NULL DEFAULT 0,
  "szRoute" TEXT NOT NULL DEFAULT '',
  "szActionAttackPos" TEXT NOT NULL DEFAULT '',
  "iIsShowCamera" INTEGER NOT NULL DEFAULT 0,
  "fShowCameraTime" REAL NOT NULL DEFAULT 0,
  "iPlaySpawnAnim" INTEGER NOT NULL DEFAULT 0,
  "fSpawnAnimDuration" REAL NOT NULL DEFAULT 0,
  "szIconID" TEXT NOT NULL DEFAULT '',
  "szHeadIconID" TEXT NOT NULL DEFAULT '',
  "iDropItemTableID" INTEGER NOT NULL DEFAULT 0,
  "fHateValue4Mercenary" REAL NOT NULL DEFAULT 0,
  "iSkillType" INTEGER NOT NULL DEFAULT 0,
  "iSkillID" INTEGER NOT NULL DEFAULT 0,
  "iSkillWeight" INTEGER NOT NULL DEFAULT 0,
  "iSkillType1" INTEGER NOT NULL DEFAULT 0,
  "iSkillID1" INTEGER NOT NULL DEFAULT 0,
  "iSkillWeight1" INTEGER NOT NULL DEFAULT 0,
  "iSkillType2" INTEGER NOT NULL DEFAULT 0,
  "iSkillID2" INTEGER NOT NULL DEFAULT 0,
  "iSkillWeight2" INTEGER NOT NULL DEFAULT 0,
  "iSkillType3" INTEGER NOT NULL DEFAULT 0,
  "iSkillID3" INTEGER NOT NULL DEFAULT 0,
  "iSkillWeight3" INTEGER NOT NULL DEFAULT 0,
  "iStrickType" INTEGER NOT NULL DEFAULT 0,
  "iStrickValue" INTEGER NOT NULL DEFAULT 0,
  "iStrickValueFactor" REAL NOT NULL DEFAULT 0,
  "iStrickDamageFactor" REAL NOT NULL DEFAULT 0,
  "iStrickDuration" REAL NOT NULL DEFAULT 0,
  "hit_score" INTEGER NOT NULL DEFAULT 0,
  "kill_score" INTEGER NOT NULL DEFAULT 0,
  "headshot_score" INTEGER NOT NULL DEFAULT 0,
  "execute_score" INTEGER NOT NULL DEFAULT 0,
  "break_score" INTEGER NOT NULL DEFAULT 0,
  "fMoveSpeed2" REAL NOT NULL DEFAULT 0,
  "Speed_HealthFactor" REAL NOT NULL DEFAULT 0,
  "pkg_id" INTEGER NOT NULL DEFAULT 0,
  "drop_rate" REAL NOT NULL DEFAULT 0,
  "pulse_off" INTEGER NOT NULL DEFAULT 0,
  "heatBeHit" REAL NOT NULL DEFAULT 0,
  "limbBeHit" REAL NOT NULL DEFAULT 0,
  "chestBeHit" REAL NOT NULL DEFAULT 0,
  "shieldBeHit" REAL NOT NULL DEFAULT 0,
  "stoic_value1" REAL NOT NULL DEFAULT 0,
  "stoic_value2" REAL NOT NULL DEFAULT 0,
  "stoic_hurt" REAL NOT NULL DEFAULT 0,
  "Color" INTEGER NOT NULL DEFAULT 0,
  "clothes" TEXT NOT NULL DEFAULT '',
  "number" INTEGER NOT NULL DEFAULT 0,
  "back" INTEGER NOT NULL DEFAULT 0,
  "head" INTEGER NOT NULL DEFAULT 0,
  "contract_model" INTEGER NOT NULL DEFAULT 0,
  "female" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "BotProp" (
  "id" INTEGER PRIMARY KEY,
  "fBaseHP" REAL NOT NULL DEFAULT 0,
  "fGrowHP" REAL NOT NULL DEFAULT 0,
  "fBaseDamage" REAL NOT NULL DEFAULT 0,
  "fGrowDamage" REAL NOT NULL DEFAULT 0,
  "fBaseArmor" REAL NOT NULL DEFAULT 0,
  "fGrowArmor" REAL NOT NULL DEFAULT 0,
  "fBaseSkillDamage" REAL NOT NULL DEFAULT 0,
  "fGrowSkillDamage" REAL NOT NULL DEFAULT 0,
  "fHitPercent" REAL NOT NULL DEFAULT 0,
  "fDamagePercent" REAL NOT NULL DEFAULT 0,
  "fEnergyFactor" REAL NOT NULL DEFAULT 0
);

CREATE TABLE "BotWeapon" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "weaponid" INTEGER NOT NULL DEFAULT 0,
  "power" INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE "BotAIConfig" (
  "id" INTEGER PRIMARY KEY,
  "fAvoidGrenadeReactionTime" REAL NOT NULL DEFAULT 0,
  "fAvoidGrenadeProbability" REAL NOT NULL DEFAULT 0,
  "fAvoidRocketReactionTime" REAL NOT NULL DEFAULT 0,
  "fAvoidRocketProbability" REAL NOT NULL DEFAULT 0,
  "fAvoidAimingReactionTime" REAL NOT NULL DEFAULT 0,
  "fAvoidAimingProbability" REAL NOT NULL DEFAULT 0,
  "fSeekEnemyTime" REAL NOT NULL DEFAULT 0,
  "fAvoidShootReactionTime" REAL NOT NULL DEFAULT 0,
  "fAvoidShootProbability" REAL NOT NULL DEFAULT 0,
  "fAimmingTime" REAL NOT NULL DEFAULT 0,
  "fPlayerStandMaxTime" REAL NOT NULL DEFAULT 0,
  "fPlayerCrouchMaxTime" REAL NOT NULL DEFAULT 0,
  "fCycleUseSkillInterval" REAL NOT NULL DEFAULT 0,
  "fFirstUseSkillInterval" REAL NOT NULL DEFAULT 0,
  "fCrouchTimeMin" REAL NOT NULL DEFAULT 0,
  "fCrouchTimeMax" REAL NOT NULL DEFAULT 0,
  "fShootingTime" REAL NOT NULL DEFAULT 0,
  "fFireInterval" REAL NOT NULL DEFAULT 0,
  "fStopFireInterval" REAL NOT NULL DEFAULT 0,
  "fThrowGrenadeInterval" REAL NOT NULL DEFAULT 0,
  "fLaunchRocketInterval" REAL NOT NULL DEFAULT 0,
  "fSeekAttackBunkerInterval" REAL NOT NULL DEFAULT 0,
  "fEntryBehavior" INTEGER NOT NULL DEFAULT 0,
  "fAttackPriority" INTEGER NOT NULL DEFAULT 0,
  "fAlwaysLookTarget" INTEGER NOT NULL DEFAULT 0,
  "fHandleEvent" TEXT NOT NULL DEFAULT '',
  "fRouteMode" INTEGER NOT NULL DEFAULT 0,
  "fRunSpeedUp" REAL NOT NULL DEFAULT 0,
  "fAfterArrival" TEXT NOT NULL DEFAULT '',
  "fGuardTime" REAL NOT NULL DEFAULT 0,
  "fRadomGuardTime" REAL NOT NULL DEFAULT 0,
  "fCanRetreat" INTEGER NOT NULL DEFAULT 0,
  "fExecutTime" REAL NOT NULL DEFAULT 0,
  "fCivilianType" INTEGER NOT NULL DEFAULT 0,
  "fAimingDelay" REAL NOT NULL DEFAULT 0,
  "fGuardDelay" REAL NOT NULL DEFAULT 0,
  "fOpenUmbrellaDelay" REAL NOT NULL DEFAULT 0,
  "fUmbrellaColor" INTEGER NOT NULL DEFAULT 0
);

INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (1, 1, 'Soldier_01', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (2, 2, 'Soldier_02', 2, 'unit_elite', 'icon_elite', '#FFFF00', 2, 2, 2.2, 1, 1.5, 1.2, 1.1, 1.0, 1.5, 1, 0, 0,
   'head_elite', 0, 0, 0, 0, 0, 15, 150, 220, 300, 80, 4.5, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 1, 'Soldier', 3),
  (3, 3, 'Boss_01', 10, 'unit_boss', 'icon_boss', '#FF0000', 2, 2, 1.8, 1, 5.0, 1.5, 1.2, 1.5, 3.0, 2, 1, 1.5,
   'head_boss', 1, 300, 0.8, 0.5, 3.0, 20, 500, 800, 1000, 200, 3.0, 1.0, 0, 2.0, 0.5, 1.0, 0.1, 0.5, 2, '0', 0),
  -- The soldier with a marksman rifle (weapon type 2) and with a shotgun (type 5).
  (4, 1, 'Soldier_Marksman', 1, 'unit_marksman', 'icon_soldier', '#FFFFFF', 1, 1, 2.0, 2, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (5, 1, 'Soldier_01', 1, 'unit_shotgunner', 'icon_soldier', '#FFFFFF', 1, 1, 2.0, 5, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1);
-- The elite always drops loot package 1.
UPDATE "BotBase" SET "drop_rate" = 1, "pkg_id" = 1 WHERE "id" = 2;
INSERT INTO "BotProp" ("id", "fBaseHP", "fGrowHP", "fBaseDamage", "fGrowDamage", "fBaseArmor", "fGrowArmor",
                       "fBaseSkillDamage", "fGrowSkillDamage", "fHitPercent", "fDamagePercent", "fEnergyFactor") VALUES
  (1, 200, 20, 15, 1.5, 5, 0.5, 10, 1, 30, 0, 1.0),
  (2, 400, 40, 25, 2.5, 10, 1.0, 20, 2, 40, 0, 1.5);
INSERT INTO "BotWeapon" ("id", "type", "weaponid", "power") VALUES
  (1, 1, 2001, 10), (2, 2, 2002, 10), (3, 5, 2003, 10);
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay") VALUES
  (1, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 3.0, 6, 2, 1, 8, 0, 1, 1, '101', 0, 1.5, '2', 5, 2, 10,
   0.5, 0.5),
  (2, 0.3, 0.5, 0.8, 0.4, 1.5, 0.3, 0.6, 1.2, 2.5, 8, 3, 1.0, 2.5, 8, 2, 1, 6, 3, 12, 1, '111', 1, 1.8, '2', 4, 1, 8,
   0.3, 0.3);

-- Score values by enemy level (the f-named columns hold whole numbers), one row per soldier level.
CREATE TABLE "LeveLScore" (
  "id" INTEGER PRIMARY KEY,
  "iSoldierLevel" INTEGER NOT NULL DEFAULT 0,
  "fKilledScore" INTEGER NOT NULL DEFAULT 0,
  "fShootHeadScore" INTEGER NOT NULL DEFAULT 0,
  "fMultiKilledScore" INTEGER NOT NULL DEFAULT 0
);
INSERT INTO "LeveLScore" ("id", "iSoldierLevel", "fKilledScore", "fShootHeadScore", "fMultiKilledScore") VALUES
  (1, 1, 100, 150, 50),
  (2, 2, 150, 220, 80),
  (3, 3, 200, 300, 120);

-- Stage 1-2's soldiers: the same soldier with trees of their own (ai/Soldier_<kind>, variants of
-- ai/Soldier_01): a patrol on a route, a guard, a grenadier (skills 6001 and 6002), a blinker and a
-- wanderer.
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (20, 1, 'Soldier_Patrol', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 20, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (21, 1, 'Soldier_Guard', 1, 'unit_marksman', 'icon_soldier', '#FFFFFF', 1, 21, 2.0, 2, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (22, 1, 'Soldier_Grenadier', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 22, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0,
   0, 0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (23, 1, 'Soldier_Blinker', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 23, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (24, 1, 'Soldier_Wander', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 24, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1);
UPDATE "BotBase" SET "iSkillType" = 1, "iSkillID" = 6001, "iSkillWeight" = 1, "iSkillType1" = 2, "iSkillID1" = 6002,
                     "iSkillWeight1" = 1 WHERE "id" = 22;
-- Entry 1 patrols; "111" switches on the sight, fired-flag and low-health reactions; the guard
-- watches 2 s (3 s on stage 1-2) with no random part.
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay") VALUES
  (20, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 1, 1, 0, '111', 0, 1.5, '2', 2, 0, 10,
   0.5, 0),
  (21, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '00001', 0, 1.5, '2', 2, 0,
   10, 0.5, 0),
  (22, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 4, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0),
  (23, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0),
  (24, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0);

-- Shootable pieces spawned like units: the soldier with a strapped bomb, the range board, the timed
-- target, the cage and the gas bomb (their templates under ai/).
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (60, 1, 'Soldier_01_Bomb', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (61, 1, 'Target_01', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 0, 0, 0.1, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 2, '0', 0),
  (62, 1, 'TimedTarget_01', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 0, 0, 0.1, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 2, '0', 0),
  (63, 1, 'Cage_01', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 2, '0', 0),
  (64, 1, 'GasBomb_01', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 1, 0, 0, 0.1, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 0, 1.0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 2, '0', 0);

-- The bosses: "Boss_01" (the zombie eye, row 3) fights on AI row 30 with the first bot rifle; the
-- killer (row 30) fights on AI row 31, runs the route "KillerRoute" in its last phase and is a
-- boss kind (10) for the warning.
UPDATE "BotBase" SET "iAIID" = 30, "iMainWeaponResId" = 2001 WHERE "id" = 3;
-- The player's shots carry no fire strike (no spent energy ever rides on them), so "Boss_01" fights
-- with an empty fire gauge: a hit outside a break opens the next 3 s break, and the damage it takes
-- meanwhile stays whole.
UPDATE "BotBase" SET "iStrickValue" = 0, "iStrickDamageFactor" = 1.0 WHERE "id" = 3;
-- Melee fighters: the zombie (slap, flinches at 30 %, runs at its second speed below half its hit
-- points), the attack dog, and the tougher zombie of later waves.
INSERT INTO "BotWeapon" ("id", "type", "weaponid", "power") VALUES (4, 8, 2004, 10);
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number", "szRoute") VALUES
  (30, 3, 'Boss_Killer', 10, 'unit_killer', 'icon_boss', '#FF0000', 2, 31, 2.0, 1, 4.0, 1.2, 1.1, 1.0, 3.0, 2, 0, 0,
   'head_boss', 0, 0, 0, 0, 0, 20, 500, 800, 1000, 200, 4.0, 1.0, 0, 2.0, 0.5, 1.0, 0.1, 0.5, 2, '0', 0,
   'KillerRoute');
UPDATE "BotBase" SET "iSkillType" = 1, "iSkillID" = 6001, "iSkillWeight" = 1 WHERE "id" = 30;
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (34, 1, 'Zombie_01', 1, 'unit_zombie', 'icon_soldier', '#FFFFFF', 1, 34, 1.5, 8, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 0.5, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0),
  (35, 1, 'Dog_01', 1, 'unit_dog', 'icon_soldier', '#FFFFFF', 1, 35, 4.0, 8, 0.5, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 6.0, 0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0),
  (36, 2, 'Zombie_01', 1, 'unit_zombie_brute', 'icon_soldier', '#FFFFFF', 2, 36, 1.5, 8, 1.5, 1.2, 1.0, 1.0, 1.5, 0,
   0, 0, 'head_soldier', 0, 0, 0, 0, 0, 15, 150, 220, 300, 80, 4.5, 0.5, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0);
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay") VALUES
  (30, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 3, 1, 1, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0),
  (31, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 3, 1, 1, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0),
  (34, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 6, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0),
  (35, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 6, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0),
  (36, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 4, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0);

-- Stage 1-3's people: the hostage on its route and the kidnapper who seizes it, a civilian with a
-- briefcase (type 2) and one under an umbrella (type 8, opened 1 s in); their AI rows are their own.
-- The skill soldiers of stage 2-6 (trees in ai/Soldier_03 and ai/Soldier_04 cast by id): Soldier_03
-- the jet, the needle, the sound blast and the super bomb; Soldier_04 the summon of two soldiers,
-- the spiders and the shield, with an attack selector of two distance bands and effect statuses.
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (37, 1, 'Hostage_01', 9, 'unit_hostage', 'icon_soldier', '#FFFFFF', 1, 37, 1.5, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0),
  (38, 1, 'Kidnapper_01', 1, 'unit_kidnapper', 'icon_soldier', '#FFFFFF', 1, 38, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (39, 1, 'Civilian_01', 1, 'unit_civilian', 'icon_soldier', '#FFFFFF', 1, 39, 1.5, 0, 0.5, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0),
  (40, 1, 'Civilian_Umbrella', 1, 'unit_civilian', 'icon_soldier', '#FFFFFF', 1, 40, 1.5, 0, 0.5, 1.0, 1.0, 1.0, 1.0,
   0, 0, 0, 'head_soldier', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, '0', 0),
  (41, 1, 'Soldier_03', 1, 'unit_soldier_skill', 'icon_soldier', '#FFFFFF', 1, 41, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0,
   0, 0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (42, 2, 'Soldier_04', 2, 'unit_soldier_summoner', 'icon_elite', '#FFFF00', 1, 42, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.5,
   0, 0, 0, 'head_elite', 0, 0, 0, 0, 0, 15, 150, 220, 300, 80, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 1, 'Soldier', 3),
  -- Stage 1-3's jet trooper in the boss wave, throwing grenades (skill 6001).
  (43, 2, 'Jet_01', 1, 'unit_jet', 'icon_soldier', '#FFFFFF', 1, 43, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0,
   0, 0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1);
UPDATE "BotBase" SET "iSkillType" = 1, "iSkillID" = 6001, "iSkillWeight" = 1 WHERE "id" = 43;
UPDATE "BotBase" SET "iSkillType" = 10, "iSkillID" = 6034, "iSkillWeight" = 1, "iSkillType1" = 12, "iSkillID1" = 6040,
                     "iSkillWeight1" = 1, "iSkillType2" = 0, "iSkillID2" = 6039, "iSkillWeight2" = 1,
                     "iSkillType3" = 0, "iSkillID3" = 6037, "iSkillWeight3" = 1 WHERE "id" = 41;
UPDATE "BotBase" SET "iSkillType" = 0, "iSkillID" = 6033, "iSkillWeight" = 1, "iSkillType1" = 12, "iSkillID1" = 6041,
                     "iSkillWeight1" = 1, "iSkillType2" = 0, "iSkillID2" = 6032, "iSkillWeight2" = 1 WHERE "id" = 42;
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay") VALUES
  (41, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 2, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10, 0.5,
   0),
  (42, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 2, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10, 0.5,
   0),
  (43, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 2, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10, 0.5,
   0);
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay", "fCivilianType", "fOpenUmbrellaDelay", "fUmbrellaColor") VALUES
  (37, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 1, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0,
   0, 0, 0),
  (38, 0.5, 0.3, 1.0, 0.2, 2.0, 0.5, 0.4, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10,
   0.5, 0, 0, 0, 0),
  (39, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 1, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0,
   2, 0, 0),
  (40, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0,
   8, 1, 1);

-- The official of stage 1-2's second wave (ai/Official, a soldier variant): the unit the item
-- lesson aims the player at once the move to the second cover ends.
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (50, 1, 'Official', 1, 'unit_official', 'icon_soldier', '#FFFFFF', 1, 1, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0, 0,
   'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1);

-- Stage 1-3's bomb setter (counts 12 s down at its way point by the gunman) and gunman (a laser-sighted
-- rifle at its own cover), and the police ally who walks in and beats the nearest of them down, all in
-- the first wave.
INSERT INTO "BotBase" ("id", "iLevel", "szPrefabPath", "iUnitType", "szDisplayName", "icon", "szTitle", "iAttrType",
                       "iAIID", "fMoveSpeed", "iMainWeaponResId", "fHealthFactor", "fDamageFactor", "fHitRateFactor",
                       "fSkillPowerFactor", "fRewardScoreFactor", "iTag", "iPlaySpawnAnim", "fSpawnAnimDuration",
                       "szHeadIconID", "iStrickType", "iStrickValue", "iStrickValueFactor", "iStrickDamageFactor",
                       "iStrickDuration", "hit_score", "kill_score", "headshot_score", "execute_score",
                       "break_score", "fMoveSpeed2", "Speed_HealthFactor", "drop_rate", "heatBeHit", "limbBeHit",
                       "chestBeHit", "shieldBeHit", "stoic_hurt", "Color", "clothes", "number") VALUES
  (44, 1, 'Soldier_FixBomb', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 44, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0,
   0, 0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (45, 1, 'Soldier_Gun', 1, 'unit_soldier', 'icon_soldier', '#FFFFFF', 1, 45, 2.0, 1, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 10, 100, 150, 200, 50, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1),
  (46, 1, 'Police_01', 1, 'unit_police', 'icon_soldier', '#FFFFFF', 1, 46, 2.0, 2001, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0,
   0, 'head_soldier', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4.0, 1.0, 0, 3.0, 0.6, 1.0, 0.2, 1.0, 0, 'Soldier|1', 1);
INSERT INTO "BotAIConfig" ("id", "fAvoidGrenadeReactionTime", "fAvoidGrenadeProbability", "fAvoidAimingReactionTime",
                           "fAvoidAimingProbability", "fSeekEnemyTime", "fAvoidShootReactionTime",
                           "fAvoidShootProbability", "fAimmingTime", "fPlayerCrouchMaxTime", "fCycleUseSkillInterval",
                           "fFirstUseSkillInterval", "fCrouchTimeMin", "fCrouchTimeMax", "fShootingTime",
                           "fFireInterval", "fStopFireInterval", "fSeekAttackBunkerInterval", "fEntryBehavior",
                           "fAttackPriority", "fAlwaysLookTarget", "fHandleEvent", "fRouteMode", "fRunSpeedUp",
                           "fAfterArrival", "fGuardTime", "fRadomGuardTime", "fExecutTime", "fAimingDelay",
                           "fGuardDelay") VALUES
  (44, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 1, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0),
  (45, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 0, 1, 0, '000', 0, 1.5, '2', 2, 0, 10, 0.5,
   0),
  (46, 0.5, 0, 1.0, 0, 2.0, 0.5, 0, 1.5, 3.0, 10, 5, 1.0, 2.0, 3, 1, 1, 8, 1, 1, 0, '000', 0, 1.5, '', 2, 0, 10, 0.5, 0);
