#pragma once
// The throwable battle props by id. A scene component without data of its own.
#include "engine/core/Behaviour.h"

class PropManager : public engine::Behaviour {
public:
    enum class PropType { None = 0, Bazooka = 1, Grenade = 2, Barrel = 3 };

    static constexpr int BazookaId = 3021;
    static constexpr int GrenadeId = 3031;

    // None for any id but the bazooka's and the grenade's; the barrel has no prop id.
    static PropType GetTypeWithId(int propId);
    static int GetIdWithType(PropType type);
};
