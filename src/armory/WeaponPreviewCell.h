#pragma once
// A list cell previewing one weapon: grade, power, level, name and icon.
#include <memory>

#include "armory/PropColorBgWidget.h"
#include "armory/WeaponData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/UITableCell.h"

class WeaponPreviewCell : public UITableCell {
public:
    void Init() override {}
    // [the weapon (std::shared_ptr<WeaponData>)].
    void Refresh(const MaybeOptions& options) override;
    void RefreshData() {}
    // Nothing without a weapon.
    void RefreshUI();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Text> rate;
    engine::Ref<Label> fire, lv, label_name;
    engine::Ref<engine::Image> sign, icon;
    engine::Ref<PropColorBgWidget> colorBg;
    std::shared_ptr<WeaponData> _weaponData;
};
