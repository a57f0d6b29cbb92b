/*
 * Keeps a list of entries, each an event kind with its listeners, and runs the matching ones when
 * a pointer handler calls Raise. The list comes from a template through Serialize or from AddEntry
 * at run time, and writing gives back the same form.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_EventTrigger = ComponentRegistry::Register<EventTrigger>("EventTrigger");
}

void EventTrigger::AddEntry(EventTriggerType kind, UIEvent<PointerEventData>::Listener listener) {
    Entry e;
    e.eventID = kind;
    e.callback.AddListener(std::move(listener));
    triggers_.push_back(std::move(e));
}

void EventTrigger::Raise(EventTriggerType kind, PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    // By index: a listener may add or clear entries.
    for (size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i].eventID != kind) continue;
        // A copy, because a listener that clears or adds entries would otherwise destroy or move
        // the callback while it runs.
        auto callback = triggers_[i].callback;
        callback.Invoke(data);
    }
}

void EventTrigger::Serialize(Fields& f) {
    if (f.reading()) {
        auto it = f.Raw().find("triggers");
        // Without a "triggers" array the present entries stay; an empty array clears them.
        if (it == f.Raw().end() || !it->is_array()) return;
        triggers_.clear();
        for (auto entry : *it) {
            Entry e;
            e.eventID = static_cast<EventTriggerType>(ToInteger<int>(entry.value("eventID", nlohmann::json(4))));
            Fields sub(entry, f.root(), true, f.source());
            e.callback.Serialize(sub, "callback", gameObject());
            triggers_.push_back(std::move(e));
        }
        return;
    }
    auto list = nlohmann::json::array();
    for (auto& t : triggers_) {
        nlohmann::json entry = {{"eventID", static_cast<int>(t.eventID)}};
        Fields sub(entry, f.root(), false);
        t.callback.Serialize(sub, "callback", gameObject());
        // Added only after the callback is written, since the list stores a copy of the entry.
        list.push_back(entry);
    }
    f.Field("triggers", list);
}

}  // namespace engine
