-- Skills: one row per skill routine the battle builds. 1 the focus shot (the consumable 3001 grants
-- it), 2 the piercing rounds (the skill buttons treat id 2 as them), 3 the medkit (item 200003), 4 the
-- ammunition box, 5 the energy kit, 6 the time freeze (time scale 0.5, fire rate x2), 7 the bursting
-- rounds (item 200002), 8 the damage boost, 9 the adrenaline kit (item 200004).
CREATE TABLE "SkillBase" (
  "id" INTEGER PRIMARY KEY,
  "type" INTEGER NOT NULL DEFAULT 0,
  "szPrefab" TEXT NOT NULL DEFAULT '',
  "szIconName" TEXT NOT NULL DEFAULT '',
  "iItemResId" INTEGER NOT NULL DEFAULT 0,
  "fInitCoolDown" REAL NOT NULL DEFAULT 0,
  "fCoolDown" REAL NOT NULL DEFAULT 0,
  "fDuration" REAL NOT NULL DEFAULT 0,
  "iPlayerBaseDamage" INTEGER NOT NULL DEFAULT 0,
  "fPlayerSkillFactor" REAL NOT NULL DEFAULT 0,
  "fPlayerSkillFactor2" REAL NOT NULL DEFAULT 0,
  "iLansquenetBaseDamage" INTEGER NOT NULL DEFAULT 0,
  "fLansquenetSkillFactor" REAL NOT NULL DEFAULT 0,
  "iEnemyBaseDamage" INTEGER NOT NULL DEFAULT 0,
  "fEnemySkillFactor" REAL NOT NULL DEFAULT 0,
  "fKillCommonSolider" REAL NOT NULL DEFAULT 0,
  "fKillEliteSolider" REAL NOT NULL DEFAULT 0,
  "fKillBossSolider" REAL NOT NULL DEFAULT 0,
  "iUnlimitedCase" INTEGER NOT NULL DEFAULT 0,
  "iCallUnitEventID" INTEGER NOT NULL DEFAULT 0,
  "fCallUnitEventDelayTime" REAL NOT NULL DEFAULT 0,
  "fSkillRange" REAL NOT NULL DEFAULT 0,
  "fSkillDamageRange" REAL NOT NULL DEFAULT 0,
  "fSkillDamageAngle" REAL NOT NULL DEFAULT 0,
  "fStayTime" REAL NOT NULL DEFAULT 0,
  "fTick" REAL NOT NULL DEFAULT 0,
  "multi_attack" INTEGER NOT NULL DEFAULT 0,
  "bulletId" INTEGER NOT NULL DEFAULT 0,
  "weaponId" INTEGER NOT NULL DEFAULT 0,
  "skill_attribute" INTEGER NOT NULL DEFAULT 0,
  "skill_attribute_factor" REAL NOT NULL DEFAULT 0,
  "effect" REAL NOT NULL DEFAULT 0
);

INSERT INTO "SkillBase" ("id", "type", "szPrefab", "szIconName", "iItemResId", "fInitCoolDown", "fCoolDown",
                         "fDuration", "iPlayerBaseDamage", "fPlayerSkillFactor", "fPlayerSkillFactor2",
                         "iLansquenetBaseDamage", "fLansquenetSkillFactor", "iEnemyBaseDamage", "fEnemySkillFactor",
                         "fSkillRange", "fSkillDamageRange", "multi_attack", "skill_attribute",
                         "skill_attribute_factor", "effect") VALUES
  (1, 1, 'FocusAttackSkill', 'icon_skill_focus', 3001, 1, 10, 0, 20, 1.5, 0, 20, 1.0, 20, 1.5, 200, 1, 0, 0, 0, 1),
  (2, 2, 'ArmorPiercing', 'icon_skill_piercing', 0, 1, 30, 0, 2, 1.0, 0, 2, 1.0, 2, 1.0, 40, 1, 0, 0, 0, 1),
  (3, 2, 'Medkit', 'icon_skill_medkit', 200003, 1, 20, 3, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 0.1),
  (4, 2, 'AmmoBox', 'icon_skill_ammo', 0, 1, 30, 8, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 1),
  (5, 2, 'EnergyKit', 'icon_skill_energy', 0, 1, 20, 0, 50, 1.0, 0, 50, 1.0, 50, 1.0, 40, 1, 0, 0, 0, 1),
  (6, 2, 'FreezeTime', 'icon_skill_freeze', 0, 1, 30, 5, 0, 0.5, 2, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 1),
  (7, 2, 'ArmorBursting', 'icon_skill_bursting', 200002, 1, 1, 0, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 3, 0, 0, 0, 2),
  (8, 2, 'DamageAdd', 'icon_skill_damage', 0, 1, 30, 10, 2, 1.0, 0, 2, 1.0, 2, 1.0, 40, 1, 0, 0, 0, 1),
  (9, 2, 'Stoic_Skill', 'icon_skill_stoic', 200004, 1, 30, 3, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 1);
-- The grenadier's grenade (3 s) and medical kit (1 s), on plain routine templates.
INSERT INTO "SkillBase" ("id", "type", "szPrefab", "szIconName", "iItemResId", "fInitCoolDown", "fCoolDown",
                         "fDuration", "iPlayerBaseDamage", "fPlayerSkillFactor", "fPlayerSkillFactor2",
                         "iLansquenetBaseDamage", "fLansquenetSkillFactor", "iEnemyBaseDamage", "fEnemySkillFactor",
                         "fSkillRange", "fSkillDamageRange", "multi_attack", "skill_attribute",
                         "skill_attribute_factor", "effect") VALUES
  (6001, 1, 'EnemyGrenade', 'icon_skill_grenade', 0, 0, 10, 3, 0, 1.0, 0, 0, 1.0, 30, 1.0, 40, 3, 0, 0, 0, 1),
  (6002, 2, 'EnemyCure', 'icon_skill_medkit', 0, 0, 10, 1, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 0.2);
-- The enemies' routines, one row each: bite, slap, shield, summon, the zombies' jets and walking
-- bomb, the worm's super bomb (6037), poison blob, sound blast (its marker 3, its blast always 2),
-- needle and spiders.
INSERT INTO "SkillBase" ("id", "type", "szPrefab", "szIconName", "iItemResId", "fInitCoolDown", "fCoolDown",
                         "fDuration", "iPlayerBaseDamage", "fPlayerSkillFactor", "fPlayerSkillFactor2",
                         "iLansquenetBaseDamage", "fLansquenetSkillFactor", "iEnemyBaseDamage", "fEnemySkillFactor",
                         "fSkillRange", "fSkillDamageRange", "multi_attack", "skill_attribute",
                         "skill_attribute_factor", "effect") VALUES
  (6030, 0, 'SkillMeleeAtk', 'icon_skill_bite', 0, 0, 6, 1, 0, 1.0, 0, 0, 1.0, 20, 1.0, 3, 1, 0, 0, 0, 1),
  (6031, 0, 'ZombieSkill_slap', 'icon_skill_slap', 0, 0, 6, 1, 0, 1.0, 0, 0, 1.0, 25, 1.0, 3, 1, 0, 0, 0, 1),
  (6032, 0, 'ShieldDefense', 'icon_skill_shield', 0, 4, 12, 3, 0, 1.0, 0, 0, 1.0, 0, 1.0, 40, 1, 0, 0, 0, 1),
  (6033, 0, 'SkillBorn', 'icon_skill_born', 0, 2, 30, 1, 0, 1.0, 0, 0, 1.0, 0, 1.0, 60, 1, 0, 0, 0, 1),
  (6034, 10, 'ZombieSkill_jet', 'icon_skill_jet', 0, 2, 10, 2, 0, 1.0, 0, 0, 1.0, 30, 1.0, 40, 3, 0, 0, 0, 1),
  (6035, 10, 'ZombieSkill_hjet', 'icon_skill_jet', 0, 2, 10, 2, 0, 1.0, 0, 0, 1.0, 30, 1.0, 40, 3, 0, 0, 0, 1),
  (6036, 0, 'ZombieSkill_bomb', 'icon_skill_bomb', 0, 0, 1, 0, 0, 1.0, 0, 0, 1.0, 200, 1.0, 3, 4, 0, 0, 0, 1),
  (6037, 0, 'ThrowSuperBomb', 'icon_skill_superbomb', 0, 3, 15, 2, 0, 1.0, 0, 0, 1.0, 80, 1.0, 60, 3, 0, 0, 0, 1),
  (6038, 0, 'SkillFlyPoisonAtk', 'icon_skill_poison', 0, 2, 10, 2, 0, 1.0, 0, 0, 1.0, 30, 1.0, 40, 2, 0, 0, 0, 1),
  (6039, 0, 'SkillFlySoundAtk', 'icon_skill_sound', 0, 4, 12, 1, 0, 1.0, 0, 0, 1.0, 40, 1.0, 60, 3, 0, 0, 0, 1),
  (6040, 12, 'Needling', 'icon_skill_needle', 0, 2, 12, 3, 0, 1.0, 0, 0, 1.0, 50, 1.0, 60, 2, 0, 0, 0, 1),
  (6041, 12, 'FireSpiderEX', 'icon_skill_spider', 0, 6, 30, 1, 0, 1.0, 0, 0, 1.0, 40, 1.0, 60, 2, 0, 0, 0, 1);
