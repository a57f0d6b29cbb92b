#pragma once
// What the weapon offers' screens share: reading a weapon option, whether the player owns a
// weapon, and showing or hiding a part that may be missing from a template.
#include <any>

#include "data/records/WeaponRecords.h"
#include "engine/core/SceneObject.h"

namespace offerview {

// The weapon row of an option given as a const or non-const pointer; null otherwise.
const Wexlo::WeaponInfo* WeaponOption(const std::any& option);
// Whether the arsenal holds the weapon.
bool Owns(int weaponId);

inline void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace offerview
