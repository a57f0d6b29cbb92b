/*
 * Binds one button method that opens the weapon page, reading the stage selection at the moment of
 * the click, so a later change of stage is not carried along.
 */
#include "lobby/login/StartPage.h"

#include <any>

#include "battle/stage/SectionManager.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_StartPage = engine::ComponentRegistry::Register<StartPage>("StartPage");
}

StartPage::StartPage() {
    RegisterMethod("OnNextPage", [this] { OnNextPage(); });
}

void StartPage::OnNextPage() {
    PageManager::Instance().GoPage("WeaponReplace",
                                   Options{std::any(SectionManager::Instance().GetStageSelect())});
}
