#pragma once
// What the battle screen reads of the local player (its agent and master weapon), and how its
// templates name assets.
#include <memory>
#include <string>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"

namespace battleui {

inline AIPlayerBase* LocalPlayerAgent() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    return local ? dynamic_cast<AIPlayerBase*>(local->AIAgent()) : nullptr;
}

inline HWeapon* LocalMasterWeapon() {
    AIPlayerBase* agent = LocalPlayerAgent();
    PVEWeaponManager* wm = agent ? agent->_weaponManager.get() : nullptr;
    return wm ? wm->MasterWeapon() : nullptr;
}

// Sprites, textures and materials of the template go by resource path.
template <class A>
void AssetField(engine::Fields& f, const std::string& name, std::shared_ptr<A>& asset) {
    std::string path = asset ? asset->path() : "";
    f.Field(name, path);
    if (f.reading()) asset = path.empty() ? nullptr : engine::Resources::Load<A>(path);
}

}  // namespace battleui
