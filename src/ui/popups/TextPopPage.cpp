/*
 * Shows a title and a text taken by position from the options, the first entry being the title and
 * the second the content.
 */
#include "ui/popups/TextPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_TextPopPage = engine::ComponentRegistry::Register<TextPopPage>("TextPopPage");

std::string TextAt_TextPopPage(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return {};
    // Only a std::string counts; a value stored as a plain character pointer gives an empty text,
    // just like a missing entry.
    if (const auto* s = std::any_cast<std::string>(&(*options)[i])) return *s;
    return {};
}
}  // namespace

TextPopPage::TextPopPage() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

void TextPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _strTitle = TextAt_TextPopPage(options, 0);
    _strContent = TextAt_TextPopPage(options, 1);
    Refresh();
}

void TextPopPage::Refresh() {
    if (_title) _title->Text(_strTitle);
    if (_content) _content->Text(_strContent);
}

void TextPopPage::OnClickClose() {
    // Closing comes first, so the action runs after the page's own Close call has returned.
    Close();
    if (_onCloseAction) _onCloseAction();
}

void TextPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_title", _title);
    fields.Ref("_content", _content);
}
