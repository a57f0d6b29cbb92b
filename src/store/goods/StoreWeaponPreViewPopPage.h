#pragma once
// The weapons a lottery card may draw, by the card's colour. Options: [WeaponPreviewType].
#include <memory>
#include <vector>

#include "armory/WeaponData.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/UITableView.h"

enum class WeaponPreviewType { None = 0, Blue = 1, Purple = 2 };

class StoreWeaponPreViewPopPage : public PopPageBase {
public:
    StoreWeaponPreViewPopPage();

    void Init(const MaybeOptions& options) override;
    void CloseBtnClicked() { Close(); }
    void Close() override { PopPageBase::Close(); }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> title;
    engine::Ref<UITableView> weaponTableView;

    WeaponPreviewType _previewType = WeaponPreviewType::Blue;
    // Nothing fills the list, so the table stays empty.
    std::vector<std::shared_ptr<WeaponData>> _showWeaponList;
};
