#include "store/goldpig/GoldPigPopPage.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_GoldPigPopPage = engine::ComponentRegistry::Register<GoldPigPopPage>("GoldPigPopPage");
}

void GoldPigPopPage::Start() {
    // The label's key was never filled in; the localization answers an empty key with its own text.
    if (label) label->setText(Wexlo::Localization::GetText(""));
}

void GoldPigPopPage::Serialize(engine::Fields& fields) {
    fields.Ref("label", label);
}
