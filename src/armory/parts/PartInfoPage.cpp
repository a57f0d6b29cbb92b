/*
 * Turns the three opening options into the id of one part row, looks that row up and puts its name
 * and description on two labels. The owned weapon is kept in data, while the row is used only
 * during Init.
 */
#include "armory/parts/PartInfoPage.h"

#include <string>

#include "armory/WeaponData.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_PartInfoPage = engine::ComponentRegistry::Register<PartInfoPage>("PartInfoPage");

template <class T>
const T* Option(const MaybeOptions& options, size_t at) {
    // Gives null when the list is absent, too short or holds another type at that place; the match
    // is exact, so a long would not pass as an int. The pointer leads into the options and must
    // not outlive them.
    return options && options->size() > at ? std::any_cast<T>(&(*options)[at]) : nullptr;
}
}  // namespace

PartInfoPage::PartInfoPage() {
    RegisterMethod("Closebtn", [this] { Closebtn(); });
}

void PartInfoPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    const auto* weapon = Option<std::shared_ptr<WeaponData>>(options, 0);
    const int* part = Option<int>(options, 1);
    const int* level = Option<int>(options, 2);
    data = weapon ? *weapon : nullptr;
    const Wexlo::WeaponPartInfo* row = nullptr;
    if (data && part && level)
        row = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(Wexlo::WeaponPartInfo::PartId(data->props.weapon_id, *part, *level));
    else
        engine::Log::Error("PartInfoPage: opened without [weapon, part type, level]");
    // Without a row the labels are emptied, so no earlier text stays on them.
    if (NameText) row ? NameText->Key(row->name) : NameText->Text("");
    if (InfoText) row ? InfoText->Key(row->desc) : InfoText->Text("");
    engine::Trace::Line("popup", "PartInfoPage shows part row " + (row ? std::to_string(row->id) : std::string("none")));
}

void PartInfoPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("NameText", NameText);
    fields.Ref("InfoText", InfoText);
}
