/*
 * Unpacks a weapon row from a type-erased option and treats a non-empty arsenal lookup as
 * ownership.
 */
#include "store/offers/OfferView.h"

#include "armory/StorageManager.h"

namespace offerview {

// any_cast matches the exact pointer type, so each constness needs its own try.
const Wexlo::WeaponInfo* WeaponOption(const std::any& option) {
    if (const auto* info = std::any_cast<const Wexlo::WeaponInfo*>(&option)) return *info;
    if (const auto* info = std::any_cast<Wexlo::WeaponInfo*>(&option)) return *info;
    return nullptr;
}

bool Owns(int weaponId) {
    return !StorageManager::Instance().GetWeaponDataWithWeaponId(weaponId, -1, true).empty();
}

}  // namespace offerview
