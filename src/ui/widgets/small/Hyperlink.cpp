/*
 * Turns an index into a program setting's key and opens the address found there; an empty address
 * opens nothing.
 */
#include "ui/widgets/small/Hyperlink.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"

namespace {
const bool registered_Hyperlink = engine::ComponentRegistry::Register<Hyperlink>("Hyperlink");
}

Hyperlink::Hyperlink() {
    RegisterMethod("OnClick", [this](const std::any& x) {
        // The pointer form of any_cast gives null for another type, so an argument that is not an
        // int is ignored.
        if (const int* i = std::any_cast<int>(&x)) OnClick(*i);
    });
}

void Hyperlink::OnClick(int x) {
    // The order of the keys is the index that callers pass, so entries must not be moved.
    static const char* const keys[] = {kSubscriptionsKey, kPrivacyKey, kTermsKey};
    if (x < 0 || x > 2) return;
    const std::string url = engine::ProgramSettings::GetString(keys[x]);
    if (!url.empty()) engine::Device::OpenURL(url);
}
