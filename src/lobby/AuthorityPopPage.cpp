/*
 * Leads from accepted consent to the start of the game: Enter opens the entry page, and the
 * delayed EnterGame sends the signal that page listens for.
 */
#include "lobby/AuthorityPopPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/device/Input.h"
#include "engine/device/Settings.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_AuthorityPopPage =
    engine::ComponentRegistry::Register<AuthorityPopPage>("AuthorityPopPage");
}

AuthorityPopPage::AuthorityPopPage() {
    RegisterMethod("Enter", [this] { Enter(); });
    // The delayed call in Enter goes by this name, so the two strings must stay equal.
    RegisterMethod("EnterGame", [this] { EnterGame(); });
    RegisterMethod("Close", [this] { Close(); });
}

void AuthorityPopPage::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void AuthorityPopPage::Enter() {
    PageManager::Instance().GoPage("EnterPage", std::nullopt);
    if (_marksFirstLogin) engine::Settings::SetInt("FirstLogin", 1);
    // The delayed call runs while the pop-up is hidden.
    Invoke("EnterGame", 1.5f);
    gameObject()->SetActive(false);
}

void AuthorityPopPage::EnterGame() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_EnterPage_EnterGame, std::nullopt);
    // The base version is named outright, because this class's own Close quits the application.
    PopPageBase::Close();
}

void AuthorityPopPage::Close() {
    engine::Engine::Quit();
}
