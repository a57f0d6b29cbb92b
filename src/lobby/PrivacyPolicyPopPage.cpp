/*
 * Registers the page under its component name and makes the inherited Close callable by name.
 */
#include "lobby/PrivacyPolicyPopPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_PrivacyPolicyPopPage =
    engine::ComponentRegistry::Register<PrivacyPolicyPopPage>("PrivacyPolicyPopPage");
}

PrivacyPolicyPopPage::PrivacyPolicyPopPage() {
    RegisterMethod("Close", [this] { Close(); });
}
