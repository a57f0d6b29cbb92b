/*
 * Keeps two maps, from class name to component factory and from component type back to its
 * registered name. Register, in the header, wraps a type in a factory and passes it to Add, which
 * fills both maps. Create and Has then look up by name, NameOf by type.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <typeindex>

#include "engine/core/Behaviour.h"

namespace engine {
namespace {
struct Registry_ComponentRegistry {
    std::map<std::string, ComponentRegistry::Factory> factories;
    std::map<std::type_index, std::string> names;
};
// Built on first use, so a registration made by a static initialiser in another source file finds
// the maps ready, whatever the initialisation order.
Registry_ComponentRegistry& R_ComponentRegistry() {
    static Registry_ComponentRegistry r;
    return r;
}
}  // namespace

// A repeated class name replaces the earlier factory.
bool ComponentRegistry::Add(const std::string& className, const std::type_info& type, Factory factory) {
    R_ComponentRegistry().factories[className] = std::move(factory);
    R_ComponentRegistry().names[std::type_index(type)] = className;
    return true;
}

std::unique_ptr<Behaviour> ComponentRegistry::Create(const std::string& className) {
    auto it = R_ComponentRegistry().factories.find(className);
    if (it == R_ComponentRegistry().factories.end()) return nullptr;
    return it->second();
}

bool ComponentRegistry::Has(const std::string& className) {
    return R_ComponentRegistry().factories.count(className) > 0;
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
    auto it = R_ComponentRegistry().names.find(std::type_index(type));
    return it == R_ComponentRegistry().names.end() ? std::string() : it->second;
}

}  // namespace engine
