#include "armory/StorageManager.h"

bool StorageManager::Init() {
    // placeholder: the weapon, skill, consumable and prop caches, "WeaponPartInfo" and the weapon
    // model controller come with the arsenal.
    return true;
}
