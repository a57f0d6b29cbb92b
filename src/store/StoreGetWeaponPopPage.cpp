#include "store/StoreGetWeaponPopPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<StoreGetWeaponPopPage>("StoreGetWeaponPopPage");

int IntAt(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return 0;
    const int* value = std::any_cast<int>(&(*options)[i]);
    return value ? *value : 0;
}
}  // namespace

StoreGetWeaponPopPage::StoreGetWeaponPopPage() {
    RegisterMethod("OkBtnClicked", [this] { OkBtnClicked(); });
}

void StoreGetWeaponPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _weaponId = IntAt(options, 0);
    _revId = IntAt(options, 1);
}
