#pragma once
// Class name -> component factory, for templates and the by-name AddComponent.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Behaviour;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    // In a game .cpp: `static const bool registered = engine::ComponentRegistry::Register<GameRoot>("GameRoot");`
    template <class T>
    static bool Register(const std::string& className) {
        return Add(className, typeid(T), [] {
            T* made = new T();
            made->passes_ = T::template PassesOf<T>();
            return std::unique_ptr<Behaviour>(made);
        });
    }
    static bool Add(const std::string& className, const std::type_info& type, Factory factory);
    static std::unique_ptr<Behaviour> Create(const std::string& className);
    static bool Has(const std::string& className);
    // The registered name of a component type, or "" when it has none.
    static std::string NameOf(const std::type_info& type);
};

}  // namespace engine
