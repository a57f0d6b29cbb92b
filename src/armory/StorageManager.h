#pragma once
// The inventory: weapons, skills, consumables and props. Only the start-up call exists so far.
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

    // The builder of the lobby's 3D weapon models from their part models.
    WeaponModleControler weaponModleController;
};
