/*
 * Ties the shared list sub-page to the Box shelf and the sold-out event; the fetching, the cells
 * and the reload timing all come from the base class.
 */
#include "store/page/StoreBoxSubPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreBoxSubPage =
    engine::ComponentRegistry::Register<StoreBoxSubPage>("StoreBoxSubPage");
}

StoreBoxSubPage::StoreBoxSubPage() : StoreListSubPage(SubStoreType::Box, UIEventKeyDef::UI_SP_StoreItemSoldOut) {}

void StoreBoxSubPage::Serialize(engine::Fields& fields) {
    StoreListSubPage::Serialize(fields);
    fields.Field("autoRefreshTime", autoRefreshTime);
}
