#pragma once
// A callback chosen in the template: a target behaviour and the name of one of its operations
// taking (T1, T2). Operations are found through a registry filled by the classes that offer them.
//
// Template form: "_clickDelegate": {"target": "Path/From/Root", "component": "SettingPage",
//                                   "method": "OnTab"} ("component" defaults to the first behaviour)
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

template <class T1, class T2>
class ActionUtil {
public:
    using Action = std::function<void(T1, T2)>;

    // --- the operations a class offers by name ---
    template <class C>
    static void Register(const std::string& method, void (C::*m)(T1, T2)) {
        Registry()[{std::type_index(typeid(C)), method}] = [m](engine::Behaviour* target, T1 a, T2 b) {
            (static_cast<C*>(target)->*m)(std::forward<T1>(a), std::forward<T2>(b));
        };
    }

    // --- calling ---
    // Runs the bound callback; binds the named operation of `target` on first use. Nothing happens
    // when there is neither a callback nor a target offering `method`.
    void Execute(T1 t1, T2 t2) {
        if (!_action) Bind();
        if (_action) _action(std::forward<T1>(t1), std::forward<T2>(t2));
    }
    // A callback set here wins over the named operation.
    void InitWithAction(Action callback) { _action = std::move(callback); }

    // Reads or writes the binding under `name` of a component's fields.
    void Serialize(engine::Fields& f, const std::string& name) {
        nlohmann::json d = nlohmann::json::object();
        if (!f.reading()) {
            engine::SceneObject* obj = target ? target->gameObject() : nullptr;
            engine::Ref<engine::SceneObject> ref(obj);
            engine::Fields out(d, f.root(), false);
            out.Ref("target", ref);
            if (target) d["component"] = target->ClassName();
            out.Field("method", method);
        }
        f.Field(name, d);
        if (!f.reading() || !d.is_object()) return;
        engine::Fields in(d, f.root(), true, f.source());
        engine::Ref<engine::SceneObject> obj;
        in.Ref("target", obj);
        in.Field("method", method);
        const std::string component = d.value("component", "");
        target = nullptr;
        if (!obj) return;
        for (const auto& b : obj->components())
            if (component.empty() || b->ClassName() == component) {
                target = b.get();
                break;
            }
    }

    engine::Ref<engine::Behaviour> target;  // chosen in the template
    std::string method;                     // operation name on the target's own type
    std::vector<std::string> candidates;    // names offered in the editor
    int index = 0;                          // the chosen candidate in the editor

private:
    using Invoker = std::function<void(engine::Behaviour*, T1, T2)>;
    static std::map<std::pair<std::type_index, std::string>, Invoker>& Registry() {
        static auto* registry = new std::map<std::pair<std::type_index, std::string>, Invoker>();
        return *registry;
    }
    void Bind() {
        engine::Behaviour* t = target.get();
        if (!t) return;
        auto it = Registry().find({std::type_index(typeid(*t)), method});
        if (it == Registry().end()) return;
        Invoker invoke = it->second;
        engine::Ref<engine::Behaviour> ref = target;
        _action = [invoke, ref](T1 a, T2 b) {
            // The target may be gone by a later call.
            if (engine::Behaviour* live = ref.get()) invoke(live, std::forward<T1>(a), std::forward<T2>(b));
        };
    }

    Action _action;  // the bound callback, or none
};
