#pragma once
// The inventory: weapons, skills, consumables and props. Only the start-up call exists so far.
#include <memory>

#include "armory/WeaponModleControler.h"
#include "core/Singleton.h"

class StorageManager : public FrameWork::Singleton<StorageManager> {
public:
    bool Init();

    // --- caches built after sign-in (called by UserDataManager) ---
    // placeholder: the inventory's table events, the "Props" cache, the owned weapons and skills,
    // the weapon catalogue and the consumables come with the arsenal.
    void InitPropsCache() {}
    void InitWeaponData() {}
    void InitAlllWeaponData() {}
    void InitSkillData() {}
    void InitConsumableData() {}

    // The one builder of weapon models from their part models; made by Init (none before).
    std::unique_ptr<WeaponModleControler> weaponModleController;
};
