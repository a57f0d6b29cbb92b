#pragma once
// The audible and visible feedback of one weapon, set on the weapon's template as the field group
// "_weaponEffect".
#include <string>
#include <vector>

#include "engine/core/Fields.h"

// placeholder: the sounds, the muzzle flash, the shell ejection, the impact effects and holes come with
// the shot sounds and hit effects; this keeps the bullet-flight templates.
class WeaponEffect {
public:
    std::vector<std::string> bulletFlys;  // tracer templates; an empty entry draws no tracer
    std::string _BulletEffctAniamtion;    // the final-kill bullet camera's template; "" none

    void Serialize(engine::Fields& f) {
        f.Field("bulletFlys", bulletFlys);
        f.Asset("_BulletEffctAniamtion", _BulletEffctAniamtion);
    }
};
