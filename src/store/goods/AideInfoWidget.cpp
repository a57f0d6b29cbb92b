/*
 * Takes the aide id from its first option and keeps it; the labels and the bar are bound but not
 * written.
 */
#include "store/goods/AideInfoWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_AideInfoWidget = engine::ComponentRegistry::Register<AideInfoWidget>("AideInfoWidget");
}  // namespace

void AideInfoWidget::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // A missing, empty or non-int option leaves the id as it was, including one set through
    // Serialize.
    if (options && !options->empty())
        if (const int* id = std::any_cast<int>(&(*options)[0])) _id = *id;
}

void AideInfoWidget::Serialize(engine::Fields& fields) {
    fields.Ref("label_name", label_name);
    fields.Ref("level", level);
    fields.Ref("power", power);
    fields.Ref("fire", fire);
    fields.Ref("progressBar", progressBar);
    fields.Field("_id", _id);
}
