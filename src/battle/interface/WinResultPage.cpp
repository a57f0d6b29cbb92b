/*
 * Registers the page under its name and binds "OnReturnGame" to the move to the UI scene, passing
 * "GameMainPage" as the option.
 */
#include "battle/interface/WinResultPage.h"

#include "battle/interface/BattlePageParts.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_WinResultPage = engine::ComponentRegistry::Register<WinResultPage>("WinResultPage");
}  // namespace

WinResultPage::WinResultPage() { RegisterMethod("OnReturnGame", [this] { OnReturnGame(); }); }

void WinResultPage::OnReturnGame() { battlepage::GoUIScene(Options{std::string("GameMainPage")}); }
