/*
 * Registers the widget by name and ties its icon and two texts to the references stored under
 * matching field names.
 */
#include "ui/widgets/NetworkWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_NetworkWidget = engine::ComponentRegistry::Register<NetworkWidget>("NetworkWidget");
}

void NetworkWidget::Serialize(engine::Fields& f) {
    f.Ref("_imgNetIcon", _imgNetIcon);
    f.Ref("_lbNet", _lbNet);
    f.Ref("_lbPing", _lbPing);
}
