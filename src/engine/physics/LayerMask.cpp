/*
 * Translates between layer numbers 0-31 and names through one table that the static methods share,
 * so a rename by SetLayerName shows in the next lookup or mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed slots hold an empty string: without this check "" would match layer 3, the first gap
    // in the starting table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // With the starting names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    for (const auto& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

bool LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("layer " + std::to_string(layer) + " is out of 0-31");
        return false;
    }
    Names()[layer] = name;
    return true;
}

}  // namespace engine
