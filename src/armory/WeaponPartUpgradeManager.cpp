#include "armory/WeaponPartUpgradeManager.h"

#include "app/GameRoot.h"
#include "engine/core/Log.h"

void WeaponPartUpgradeManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &WeaponPartUpgradeManager::Update);
}

void WeaponPartUpgradeManager::ResetTime() {
    // placeholder: the running part upgrades come with the arsenal; none to re-base yet.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "WeaponPartUpgradeManager.ResetTime");
}

void WeaponPartUpgradeManager::Update() {
    // placeholder: the upgrade countdowns come with the arsenal.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "WeaponPartUpgradeManager");
}
