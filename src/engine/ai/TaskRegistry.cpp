/*
 * Maps class names to factories, so that a tree can create tasks from the names in its asset.
 */
#include "engine/ai/TaskRegistry.h"

#include <map>

#include "engine/ai/Task.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first call, because registrations run during static initialisation, whose order across
// source files is not fixed.
std::map<std::string, TaskRegistry::Factory>& Factories() {
    static std::map<std::string, TaskRegistry::Factory> f;
    return f;
}
}  // namespace

bool TaskRegistry::Add(const std::string& className, Factory factory) {
    // emplace leaves an existing entry untouched, so the first registration wins.
    auto [it, added] = Factories().emplace(className, std::move(factory));
    if (!added) Log::Error("task class " + className + " is registered twice");
    return added;
}

std::unique_ptr<Task> TaskRegistry::Create(const std::string& className) {
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second();
}

bool TaskRegistry::Has(const std::string& className) {
    return Factories().count(className) > 0;
}

}  // namespace engine
