/*
 * Registers UIQuest by name and fills one task line; a star or text that is not bound is skipped.
 */
#include "ui/widgets/small/UIQuest.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

namespace {
const bool registered_UIQuest = engine::ComponentRegistry::Register<UIQuest>("UIQuest");
}

void UIQuest::Description(const std::string& text) {
    if (_text) _text->setText(text);
}

void UIQuest::IsCompleted(bool completed) {
    if (_star) _star->SetActive(completed);
}

void UIQuest::Serialize(engine::Fields& f) {
    f.Ref("_star", _star);
    f.Ref("_text", _text);
}
