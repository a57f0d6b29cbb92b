#pragma once
// Full class name (namespace included, as the assets spell it) -> task factory.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Task;

class TaskRegistry {
public:
    using Factory = std::function<std::unique_ptr<Task>()>;

    // In a game .cpp: `static const bool registered = engine::TaskRegistry::Register<Roar>("Wexlo.Roar");`
    template <class T>
    static bool Register(const std::string& className) {
        return Add(className, [] { return std::unique_ptr<Task>(new T()); });
    }
    // A second registration of a name is refused and logged.
    static bool Add(const std::string& className, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<Task> Create(const std::string& className);
    static bool Has(const std::string& className);
};

}  // namespace engine
