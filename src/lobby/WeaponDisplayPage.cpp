#include "lobby/WeaponDisplayPage.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<WeaponDisplayPage>("WeaponDisplayPage");
}

void WeaponDisplayPage::Start() {
    RegisterMethod("GoSurvivalModePage", [this] { GoSurvivalModePage(); });
}

void WeaponDisplayPage::GoSurvivalModePage() {
    PageManager::Instance().GoPage("SurvivalModePage", std::nullopt);
}
