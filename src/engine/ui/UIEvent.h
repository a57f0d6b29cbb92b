#pragma once
// The listeners of a UI event (a button's click, a slider's value change): handlers bound in the
// template by method name, kept apart from those added in code. Template handlers run first;
// RemoveAllListeners drops only the code-added ones, so a template's own handler survives.
//
// Template form: "onClick": [{"target": "Path/From/Root", "method": "BtnClicked", "arg": 2,
//                             "component": "SimplePopPage"}]
// "target" defaults to the component's own object, "component" to the first behaviour there that
// has the method; without "arg" the event's own value (if any) is passed.
#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

class Fields;
class SceneObject;

struct PersistentCall {
    Ref<SceneObject> target;
    std::string component;  // class name; empty = the first behaviour with the method
    std::string method;
    bool hasArgument = false;
    nlohmann::json argument;  // as written in the template
};

// The template-bound half, shared by every event type.
class PersistentCalls {
public:
    const std::vector<PersistentCall>& calls() const { return calls_; }
    void Add(PersistentCall call) { calls_.push_back(std::move(call)); }
    // Reads or writes the list under `name`; `self` is the object a call without a target runs on.
    void Serialize(Fields& fields, const std::string& name, SceneObject* self);
    // Runs each call: its own argument, or `value` when it has none.
    void Invoke(const std::any& value) const;

    static std::any ToAny(const nlohmann::json& value);

private:
    std::vector<PersistentCall> calls_;
};

template <class... A>
class UIEvent {
public:
    using Listener = Delegate<void(A...)>;

    // --- code-added listeners ---
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // A plain callable (a lambda): only copies of the listener it becomes can remove it.
    template <class F>
    requires(std::is_invocable_v<F&, A...> &&
             !std::is_same_v<std::decay_t<F>, Listener>) void AddListener(F&& fn) {
        AddListener(Listener(typename Listener::Function(std::forward<F>(fn))));
    }
    // Removes the last matching registration.
    void RemoveListener(const Listener& listener) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (*it == listener) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }
    // Code-added only: template-bound handlers stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // --- template-bound handlers ---
    PersistentCalls& persistent() { return persistent_; }
    int PersistentCount() const { return static_cast<int>(persistent_.calls().size()); }
    void Serialize(Fields& fields, const std::string& name, SceneObject* self) {
        persistent_.Serialize(fields, name, self);
    }

    // Template handlers first, then code-added ones in the order added; a failing handler is
    // logged and the rest still run. Listeners added or removed meanwhile count from the next call.
    void Invoke(A... args) {
        persistent_.Invoke(Dynamic(args...));
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (!l.OwnerAlive()) continue;
            try {
                l(args...);
            } catch (const std::exception& e) {
                Log::Exception("UI listener", e);
            } catch (...) {
                Log::Exception("UI listener");
            }
        }
    }

private:
    static std::any Dynamic() { return {}; }
    template <class First, class... Rest>
    static std::any Dynamic(const First& first, const Rest&...) {
        return std::any(std::decay_t<First>(first));
    }

    PersistentCalls persistent_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
