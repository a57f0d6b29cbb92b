#pragma once
// A place next to a player's cover where a melee unit stands to strike.
#include "battle/scripting/waypoints/AIAttackPosition.h"

class MeleeAttackPoint : public AIAttackPosition {
public:
    // placeholder: registering with the linked cover (Bunker.AddMeleeAttackPoint) comes with the covers.
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> _bundlePlayerBunker;
};
