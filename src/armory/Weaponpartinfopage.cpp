/*
 * Keeps the opening options, writes them to the trace as one line and then lets PendingPage do the
 * actual opening.
 */
#include "armory/Weaponpartinfopage.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<Weaponpartinfopage>("Weaponpartinfopage");

std::string Listed(const MaybeOptions& options) {
    if (!options) return "none";
    std::string text = "[";
    for (size_t i = 0; i < options->size(); ++i) {
        if (i) text += ", ";
        // The pointer form of any_cast gives null on another type instead of throwing, so 3, a
        // bool and 0 print as "[3, ?, 0]".
        const int* value = std::any_cast<int>(&(*options)[i]);
        text += value ? std::to_string(*value) : std::string("?");
    }
    return text + "]";
}
}  // namespace

void Weaponpartinfopage::Init(const MaybeOptions& options) {
    openedWith = options;
    engine::Trace::Line("page", "Weaponpartinfopage opened with " + Listed(options));
    PendingPage::Init(options);
}
