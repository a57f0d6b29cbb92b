#pragma once
// A place next to a player's cover where a melee unit stands to strike.
#include "battle/scripting/waypoints/AIAttackPosition.h"

class MeleeAttackPoint : public AIAttackPosition {
public:
    // Registers with the linked cover.
    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::SceneObject> _bundlePlayerBunker;
};
