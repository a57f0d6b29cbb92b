/*
 * Fills the name and count texts of one award entry, looking the id up among the props first and
 * the purchase items second.
 */
#include "progression/AwardWidget.h"

#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AwardWidget>("AwardWidget");
}

void AwardWidget::Init(const MaybeOptions& options) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // option ends as a default AwardData.
    const AwardData* given = options && !options->empty() ? std::any_cast<AwardData>(&options->front()) : nullptr;
    award = given ? *given : AwardData{};
    std::string name;
    if (const auto* props = Wexlo::DAO<Wexlo::Props>::GetById(award.id)) name = props->name;
    else if (const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(award.id)) name = goods->name;
    // An id found in neither table clears the name without a Localization lookup. The count is
    // still written, for example "X3" for 3.
    if (nameText) nameText->setText(name.empty() ? "" : Wexlo::Localization::GetText(name));
    if (countText) countText->setText("X" + std::to_string(award.count));
}

void AwardWidget::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("nameText", nameText);
    fields.Ref("countText", countText);
}
