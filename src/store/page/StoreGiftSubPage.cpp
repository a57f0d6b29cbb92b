/*
 * Binds the shared list sub-page to the Gift shelf and the sold-out event; Serialize adds the
 * reload period, a field the base class holds but does not serialise itself.
 */
#include "store/page/StoreGiftSubPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreGiftSubPage =
    engine::ComponentRegistry::Register<StoreGiftSubPage>("StoreGiftSubPage");
}

StoreGiftSubPage::StoreGiftSubPage() : StoreListSubPage(SubStoreType::Gift, UIEventKeyDef::UI_SP_StoreItemSoldOut) {}

void StoreGiftSubPage::Serialize(engine::Fields& fields) {
    StoreListSubPage::Serialize(fields);
    fields.Field("autoRefreshTime", autoRefreshTime);
}
