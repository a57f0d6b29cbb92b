#include "armory/StorageManager.h"

bool StorageManager::Init() {
    // placeholder: the weapon, skill, consumable and prop caches and "WeaponPartInfo" come with the
    // owned-weapon model.
    weaponModleController = std::make_unique<WeaponModleControler>();
    return true;
}
