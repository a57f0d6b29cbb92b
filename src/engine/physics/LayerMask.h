#pragma once
// Layer names (0-31) and masks built from them.
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
public:
    // "" for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    // Content names its layers; a layer out of 0-31 is refused and logged.
    static bool SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
