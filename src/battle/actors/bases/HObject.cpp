/*
 * Awake takes the object number from the registry, so RegisterNetID must come after it.
 */
#include "battle/actors/bases/HObject.h"

#include "battle/actors/bases/HObjectManager.h"

void HObject::RegisterNetID(int netID) {
    _netID.ID(netID);
    Wexlo::HObjectManager::RegNetID(ObjID(), netID);
}

void HObject::Awake() {
    _objID.ID(Wexlo::HObjectManager::RegObjID(this));
    _netID.ID(-1);
}
