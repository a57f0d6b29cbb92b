#pragma once
// The weapon catalogue by weapon type. Only the call of the user-data build exists so far.
#include "core/Singleton.h"

// placeholder: the catalogue from "WeaponInfo", its unlocks and prices come with the arsenal.
class WeaponManager : public FrameWork::Singleton<WeaponManager> {
public:
    void Init() {}
};
