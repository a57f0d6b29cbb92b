/*
 * Turns the handler bindings written in a template into calls that are looked up by method name.
 * Serialize fills the list or writes it back, and Invoke resolves the receiver afresh each time it
 * runs, so a method registered after loading is still found.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace engine {

// The integer test must come before the general number test, which integers pass too: 2 becomes an
// int and 2.5 a float. Arrays and objects stay json, null becomes an empty value.
std::any PersistentCalls::ToAny(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v;
}

void PersistentCalls::Serialize(Fields& f, const std::string& name, SceneObject* self) {
    if (f.reading()) {
        auto it = f.Raw().find(name);
        // A missing or non-array entry keeps the present list; an empty array clears it.
        if (it == f.Raw().end() || !it->is_array()) return;
        calls_.clear();
        for (auto entry : *it) {
            if (!entry.is_object()) continue;
            PersistentCall call;
            // Set first, so that an entry without "target" runs on the owner.
            call.target = self;
            Fields sub(entry, f.root(), true, f.source());
            sub.Ref("target", call.target);
            sub.Field("component", call.component);
            sub.Field("method", call.method);
            if (entry.contains("arg")) {
                call.hasArgument = true;
                call.argument = entry["arg"];
            }
            calls_.push_back(std::move(call));
        }
        return;
    }
    auto list = nlohmann::json::array();
    for (auto& c : calls_) {
        nlohmann::json entry = nlohmann::json::object();
        Fields sub(entry, f.root(), false);
        auto target = c.target;
        sub.Ref("target", target);
        if (!c.component.empty()) entry["component"] = c.component;
        entry["method"] = c.method;
        if (c.hasArgument) entry["arg"] = c.argument;
        list.push_back(entry);
    }
    f.Field(name, list);
}

void PersistentCalls::Invoke(const std::any& value) const {
    // A copy: a handler may rebuild the list (a pop-up re-initialising its buttons).
    auto calls = calls_;
    for (auto& c : calls) {
        SceneObject* target = c.target.get();
        // A target that is gone is skipped silently, unlike a missing method, which is logged.
        if (!target) continue;
        Behaviour* receiver = nullptr;
        for (auto& b : target->components()) {
            if (!b->IsAlive() || !b->HasMethod(c.method)) continue;
            if (!c.component.empty() && b->ClassName() != c.component) continue;
            receiver = b.get();
            break;
        }
        if (!receiver) {
            Log::Error("UI event: no method " + c.method + " on " + target->FullPath());
            continue;
        }
        receiver->CallMethod(c.method, c.hasArgument ? ToAny(c.argument) : value);
    }
}

}  // namespace engine
