#pragma once
// The aimer of bots, mercenaries and friendly forces.
#include "battle/weapons/Aimer.h"

// placeholder: the hit chance, the miss offsets and the aim at the weapon's target point come with
// the bot aimers; this shoots from the muzzle straight at the weapon's bot aim position.
class BotAimer : public Aimer {
public:
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask) override;
};
