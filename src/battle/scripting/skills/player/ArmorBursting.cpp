/*
 * Toggles the master weapon between plain and bursting bullets for as long as the equipped item
 * has charges. DoCast looks the item up by skill id, copies its count and calls SwitchBullet;
 * Update then follows the count of that shared item and, once it is below 1, clears the bullet
 * type and deactivates the object.
 */
#include "battle/scripting/skills/player/ArmorBursting.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/weapons/HWeapon.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_ArmorBursting = engine::ComponentRegistry::Register<ArmorBursting>("ArmorBursting");
}  // namespace

void ArmorBursting::SwitchBullet(ActionController* /*pawn*/, bool /*onlyEffect*/) {
    // Relies on DoCast having refreshed the count first. With 3 charges, one cast sets
    // ArmorBursting and the next sets None.
    if (SkillCount < 1) return;
    HWeapon* master = playerskills::Master(*this);
    if (!master) return;
    if (master->_WeaponBulletType == ::WeaponBulletType::ArmorBursting) {
        master->_WeaponBulletType = ::WeaponBulletType::None;
    } else {
        master->_WeaponBulletType = ::WeaponBulletType::ArmorBursting;
        master->armorburstingradius = _damageRange;
        master->armorburstingDamge = _damageratio;
    }
    engine::Trace::Line("battle", "skill " + std::to_string(_id) + " bullet type " +
                                      std::to_string(static_cast<int>(master->_WeaponBulletType)));
}

void ArmorBursting::BulletDeplete(ActionController* /*pawn*/, bool /*onlyEffect*/) {
    HWeapon* master = playerskills::Master(*this);
    // Only the bursting type is cleared; a different type on the weapon is left as it is.
    if (SkillCount < 1 && master && master->_WeaponBulletType == ::WeaponBulletType::ArmorBursting)
        master->_WeaponBulletType = ::WeaponBulletType::None;
}

void ArmorBursting::DoCast() {
    // Sent ahead of every check, so it goes out even when the owner has no living pawn.
    EventDispatcher::SendEvent("Battle_EnemyEnableXray", Options{0});
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "ArmorBursting");
    ActionController* pawn = playerskills::OwnerPawn(*this);
    if (playerskills::IsLocalOwner(*this)) {
        playerskills::PlayKitSound(*this, &CharSndEffect::PlayUseBullet);
        if (pawn) {
            auto it = pawn->SkillMap().find(_id);
            if (it != pawn->SkillMap().end() && it->second) {
                skill = it->second;
                SkillCount = skill->Count();
            }
        }
    }
    ac = pawn;
    if (pawn && pawn->IsAlived()) {
        // Lets the owner out of the skill at once, while the routine keeps running to watch the
        // charges.
        if (Owner()) Owner()->_onSkill = false;
        SwitchBullet(pawn, false);
    }
}

void ArmorBursting::Update() {
    HSkillRoutine::Update();
    if (skill) SkillCount = skill->Count();
    ActionController* pawn = ac.get();
    // `ac` is null until a cast sets it. Without that test a routine that has not been cast, whose
    // count is still 0, would deactivate itself on its first update.
    if (SkillCount >= 1 || !pawn) return;
    if (HWeapon* master = playerskills::Master(*this)) master->BulletSkillID = 0;
    BulletDeplete(pawn, false);
    gameObject()->SetActive(false);
}
