/*
 * Runs the base Init with the options given, then initialises both lottery cards with none; a card
 * whose reference is unset is skipped.
 */
#include "store/page/StoreFineWeaponSubPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_StoreFineWeaponSubPage =
    engine::ComponentRegistry::Register<StoreFineWeaponSubPage>("StoreFineWeaponSubPage");
}

void StoreFineWeaponSubPage::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    if (cardSmall) cardSmall->Init(std::nullopt);
    if (cardMiddle) cardMiddle->Init(std::nullopt);
}

void StoreFineWeaponSubPage::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.Ref("cardSmall", cardSmall);
    fields.Ref("cardMiddle", cardMiddle);
}
