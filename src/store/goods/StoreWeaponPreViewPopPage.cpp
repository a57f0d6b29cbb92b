/*
 * Sets up a popup with a title chosen by card colour and a table fed from the page's weapon list.
 * Init reads the colour from the options, then gives the table its two callbacks and reloads it.
 */
#include "store/goods/StoreWeaponPreViewPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_StoreWeaponPreViewPopPage =
    engine::ComponentRegistry::Register<StoreWeaponPreViewPopPage>("StoreWeaponPreViewPopPage");
}  // namespace

StoreWeaponPreViewPopPage::StoreWeaponPreViewPopPage() {
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void StoreWeaponPreViewPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (options && !options->empty()) {
        const std::any& type = (*options)[0];
        // any_cast matches the exact type, so the enum and a plain int are tried separately.
        // Another type, or no option, leaves the current colour, which starts as Blue.
        if (const auto* value = std::any_cast<WeaponPreviewType>(&type)) _previewType = *value;
        else if (const int* number = std::any_cast<int>(&type)) _previewType = static_cast<WeaponPreviewType>(*number);
    }
    if (title) title->Key(_previewType == WeaponPreviewType::Blue ? "shop046" : "shop045");
    if (weaponTableView) {
        // Both callbacks are in place before Reload, so the table has its count and cell filler
        // when it rebuilds. They read the list through this at call time, not from a copy.
        weaponTableView->CellTotalOfTable = [this] { return static_cast<int>(_showWeaponList.size()); };
        weaponTableView->CellRefreshWithIndex = [this](UITableCell* cell, int i) {
            if (cell && i >= 0 && i < static_cast<int>(_showWeaponList.size()))
                cell->Refresh(Options{std::any(_showWeaponList[i])});
        };
        weaponTableView->Reload();
    }
}

void StoreWeaponPreViewPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("title", title);
    fields.Ref("weaponTableView", weaponTableView);
}
