/*
 * Overwrites a battle record with the editor-set debug values: stats, four skills, up to two
 * weapons and the companion list. DebugMe applies them only in the editor; Apply has no such check
 * of its own.
 */
#include "battle/stage/DebugMode.h"

#include <memory>

#include "armory/WeaponData.h"
#include "battle/stage/ActorData.h"
#include "engine/core/Engine.h"
#include "services/srvdata/WeaponSrvData.h"

void DebugMode::DebugMe(ActorData& data) const {
    if (engine::Engine::isEditor) Apply(data);
}

void DebugMode::Apply(ActorData& data) const {
    const DebugPlayer& p = debugPlayer;
    data.hp(p.hp);
    data.armor = static_cast<float>(p.armor);
    data.criticalPercent = p.critPercent;
    data.speed = p.speed;
    data.propStrength = p.propStrength;
    data.reloadSpeedFactor = 1;
    data.propCdFactor = static_cast<float>(p.propCdFactor);
    // The skills are appended to the list the record already holds, so data.skills must not be
    // null.
    data.skills->push_back(std::make_shared<EquipSkill>(0, 1001, p.grenadeCount, 0));
    data.skills->push_back(std::make_shared<EquipSkill>(0, 1002, p.rpgCount, 0));
    data.skills->push_back(std::make_shared<EquipSkill>(0, 1003, p.medicalKitCount, 0));
    data.skills->push_back(std::make_shared<EquipSkill>(0, 1004, 99, 0));

    // Both slots exist even with fewer weapons configured; an unused one stays null.
    data.playerWeapons.assign(2, nullptr);
    for (size_t i = 0; i < p.playerWeapons.size() && i < 2; ++i) {
        const DebugWeapon& w = p.playerWeapons[i];
        WeaponSrvData record;
        record.weapon_id = w.id;
        record.lv = w.level;
        record.star = w.star;
        // A list shorter than six is ignored as a whole: level 5 with widgets {1, 2} gives 5 to
        // each part.
        for (size_t k = 0; k < record.widgets.size(); ++k)
            record.widgets[k] = w.widgets.size() >= 6 ? w.widgets[k] : w.level;
        auto weapon = std::make_shared<WeaponData>();
        weapon->Init(record);
        data.playerWeapons[i] = weapon;
    }

    data.lansDatas.clear();
    for (const DebugLans& l : p.debugLans) {
        auto lans = std::make_shared<ActorData>();
        lans->id = l.id;
        lans->hp(l.hp);
        lans->reloadSpeedFactor = 1;
        lans->aiHitPercent = static_cast<float>(p.lansHitPercent);
        data.lansDatas.push_back(lans);
    }
}
