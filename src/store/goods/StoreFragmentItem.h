/*
 * Declares a goods cell that sells single units at the discounted price and replaces how the base
 * reads options, draws and binds fields.
 */
#pragma once
// A weapon fragment for sale. Options: [goods id].
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/goods/StoreGoodsCell.h"

class PropColorBgWidget;

class StoreFragmentItem : public StoreGoodsCell {
public:
    StoreFragmentItem();

    void Init(const MaybeOptions& options) override;
    void RefreshUI() override;

    // --- buttons ---
    void Buy();
    void OnClickDetails();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _weaponIcon;
    engine::Ref<Label> _name;
    engine::Ref<engine::Text> _price;
    // Coloured from the first item's props, so it is left as it is when that row is missing.
    engine::Ref<PropColorBgWidget> _colorBar;
};
