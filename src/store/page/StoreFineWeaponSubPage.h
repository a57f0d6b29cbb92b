#pragma once
// The store's fine-weapon lottery: the gold card and the diamond card.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "store/page/FineWeaponCardWidget.h"
#include "ui/widgets/WidgetBase.h"

class StoreFineWeaponSubPage : public WidgetBase {
public:
    // Both cards refresh; the options are theirs to ignore.
    void Init(const MaybeOptions& options) override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<FineWeaponCardWidget> cardSmall, cardMiddle;
};
