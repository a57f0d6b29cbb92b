/*
 * Binds a button method that opens the team page; the button argument is accepted but ignored, so
 * any button may call it.
 */
#include "lobby/player/Copper.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_Copper = engine::ComponentRegistry::Register<Copper>("Copper");
}

Copper::Copper() {
    RegisterMethod("TeamEnter", [this](const std::any& button) { TeamEnter(button); });
}

void Copper::TeamEnter(const std::any& /*button*/) {
    PageManager::Instance().GoPage("TeamPage", std::nullopt);
}
