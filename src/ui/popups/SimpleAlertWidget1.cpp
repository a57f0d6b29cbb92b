/*
 * Shows or hides the title background of the wait indicator and writes the title text.
 */
#include "ui/popups/SimpleAlertWidget1.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_SimpleAlertWidget1 =
    engine::ComponentRegistry::Register<SimpleAlertWidget1>("SimpleAlertWidget1");
}

void SimpleAlertWidget1::SetTitle(const std::string& title) {
    if (title.empty()) {
        if (_titleBg) _titleBg->gameObject()->SetActive(false);
        return;
    }
    // An earlier empty title may have hidden the background, so it is switched on again.
    if (_titleBg) _titleBg->gameObject()->SetActive(true);
    if (_titleLb) _titleLb->Text(title);
}

void SimpleAlertWidget1::Serialize(engine::Fields& fields) {
    fields.Ref("_titleBg", _titleBg);
    fields.Ref("_titleLb", _titleLb);
}
