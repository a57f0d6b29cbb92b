/*
 * Fills two columns with the device's and the cloud's summary and turns the player's clicks into a
 * single answer for OnClose. A side button opens a confirmation dialog; confirming clears isClose,
 * closes the page and reports the side, while closing by other means reports `close`. The flags
 * isClose and _closed, together with the emptied OnClose, keep these paths from answering twice.
 */
#include "platform/SynchronousDataPopPage.h"

#include <nlohmann/json.hpp>

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_SynchronousDataPopPage =
    engine::ComponentRegistry::Register<SynchronousDataPopPage>("SynchronousDataPopPage");

nlohmann::json SummaryAt(const MaybeOptions& options, size_t i) {
    // A missing list, a short one or an entry that is not a JSON object yields an empty object,
    // which ShowSide then displays through its defaults as zeros.
    if (!options || options->size() <= i) return nlohmann::json::object();
    if (const auto* j = std::any_cast<nlohmann::json>(&(*options)[i]); j && j->is_object()) return *j;
    return nlohmann::json::object();
}

void Show_SynchronousDataPopPage(const engine::Ref<Label>& label, const std::string& key,
                                 const std::string& value) {
    if (label) label->Text(Wexlo::Localization::GetText(key) + value);
}

void ShowSide(const nlohmann::json& summary, const engine::Ref<Label>& level, const engine::Ref<Label>& gold,
              const engine::Ref<Label>& gem, const engine::Ref<Label>& weapon) {
    Show_SynchronousDataPopPage(level, "number4", std::to_string(summary.value("level", 0)));
    // The int64_t default makes value() read gold, like gem, as 64 bits, whereas level and weapon
    // are read as int.
    Show_SynchronousDataPopPage(gold, "number5",
                                TopMenu::ConverInfo(TopMenu::ConvertInt(summary.value("gold", int64_t{0}))));
    Show_SynchronousDataPopPage(gem, "number6", std::to_string(summary.value("gem", int64_t{0})));
    Show_SynchronousDataPopPage(weapon, "number7", std::to_string(summary.value("weapon", 0)));
}
}  // namespace

SynchronousDataPopPage::SynchronousDataPopPage() {
    RegisterMethod("LocalClick", [this] { LocalClick(); });
    RegisterMethod("ServerClick", [this] { ServerClick(); });
    RegisterMethod("Close", [this] { Close(); });
}

void SynchronousDataPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    ShowSide(SummaryAt(options, 0), LocalLevel, LocalGole, LocalDem, LocalWeapon);
    ShowSide(SummaryAt(options, 1), ServerLevel, ServerGole, ServerDem, ServerWeapon);
}

void SynchronousDataPopPage::LocalClick() {
    Confirm("number10", ClickCellBackType::local);
}

void SynchronousDataPopPage::ServerClick() {
    Confirm("number12", ClickCellBackType::server);
}

void SynchronousDataPopPage::Confirm(const std::string& textKey, ClickCellBackType choice) {
    // The dialog can outlast this page, so the lambda holds a Ref that it tests rather than a bare
    // `this`.
    engine::Ref<SynchronousDataPopPage> self(this);
    HudManager::Instance().PopTwoBtnCustom(
        [self, choice] {
            // The comparison may have gone meanwhile (back key): it has reported already.
            if (!self || !self->isClose) return;
            // Cleared before Close, which would otherwise report `close` and use up OnClose,
            // leaving nothing for the real choice.
            self->isClose = false;
            self->Close();
            self->Report(choice);
        },
        nullptr, "", textKey, "energy4", "Equip014", false);
}

void SynchronousDataPopPage::Close() {
    if (_closed) return;  // the object goes at the frame's end; a second close there is nothing
    _closed = true;
    PopPageBase::Close();
    if (isClose) Report(ClickCellBackType::close);
}

void SynchronousDataPopPage::Report(ClickCellBackType choice) {
    // Taken out before the call, so a callback that leads back here finds no OnClose. The explicit
    // nullptr is needed because a moved-from std::function has an unspecified state.
    auto callback = std::move(OnClose);
    OnClose = nullptr;
    if (callback) callback(choice);
}

void SynchronousDataPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("LocalLevel", LocalLevel);
    fields.Ref("LocalGole", LocalGole);
    fields.Ref("LocalDem", LocalDem);
    fields.Ref("LocalWeapon", LocalWeapon);
    fields.Ref("ServerLevel", ServerLevel);
    fields.Ref("ServerGole", ServerGole);
    fields.Ref("ServerDem", ServerDem);
    fields.Ref("ServerWeapon", ServerWeapon);
}
