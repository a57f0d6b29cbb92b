#pragma once
// The aimer of executioners: shots walked onto the player while the sweep lasts, then spread so
// that the running hit rate keeps to the hit percent.
#include "battle/weapons/BotAimer.h"

class ExecutionerAimer : public BotAimer {
public:
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) override;
    void GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int layerMask) override;
};
