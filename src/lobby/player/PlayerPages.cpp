/*
 * Registers five pages and gives three of them their button behaviour. Handlers reach the buttons
 * in two ways: constructors bind them to text names through RegisterMethod, and OnEnter looks a
 * child up by path and adds a listener. Navigation goes through PageManager or SceneManager, and
 * the cooperation page tells others of its index by event. The main role and team-add pages need
 * no more here than their registration.
 */
#include "lobby/player/PlayerPages.h"

#include <any>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
// The constants exist for the side effect of their initialisers, which register each page during
// static start-up.
const bool mainRoleRegistered = engine::ComponentRegistry::Register<MainRolePage>("MainRolePage");
const bool playerInfoRegistered = engine::ComponentRegistry::Register<PlayerInfoPage>("PlayerInfoPage");
const bool coopRegistered = engine::ComponentRegistry::Register<CooperationModePage>("CooperationModePage");
const bool teamRegistered = engine::ComponentRegistry::Register<TeamPage>("TeamPage");
const bool teamAddRegistered = engine::ComponentRegistry::Register<TeamAddPage>("TeamAddPage");

// The button at a child path of the page, or none.
engine::Button* ChildButton(engine::Behaviour& page, const std::string& path) {
    // A missing child and a child without a button both come back as null, so callers test one
    // pointer.
    engine::Transform* child = page.transform().Find(path);
    return child ? child->gameObject()->GetComponent<engine::Button>() : nullptr;
}
}  // namespace

// --- PlayerInfoPage ---

PlayerInfoPage::PlayerInfoPage() {
    RegisterMethod("EnterBtnClicked", [this] { EnterBtnClicked(); });
    RegisterMethod("BackBtnClicked", [this] { BackBtnClicked(); });
}

void PlayerInfoPage::OnEnter(const MaybeOptions& options) {
    PageBase::OnEnter(options);
    if (auto* helmet = ChildButton(*this, "UpdateBtnsBg/Helmet/Button"))
        helmet->onClick().AddListener([] { engine::SceneManager::LoadScene(kScene); });
}

void PlayerInfoPage::EnterBtnClicked() {
    engine::SceneManager::LoadScene(kScene);
}

void PlayerInfoPage::BackBtnClicked() {
    PageManager::Instance().Back();
}

// --- CooperationModePage ---

CooperationModePage::CooperationModePage() {
    RegisterMethod("OnLeftbtn", [this] { OnLeftbtn(); });
    RegisterMethod("OnRight", [this] { OnRight(); });
    RegisterMethod("CreateHouseBtn", [this] { CreateHouseBtn(); });
}

void CooperationModePage::OnLeftbtn() {
    // The event goes out before the member changes: from index 1 the listeners receive 0 while
    // `index` still reads 1, and it becomes 0 afterwards. A listener must take the new index from
    // the options.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_BossLevel_Change, Options{std::any(index - 1)});
    --index;
}

void CooperationModePage::OnRight() {
    // Same order as the left button: from 1 it sends 2, then moves to 2.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_BossLevel_Change, Options{std::any(index + 1)});
    ++index;
}

void CooperationModePage::CreateHouseBtn() {
    PageManager::Instance().GoPage("HousePage", std::nullopt);
}

// --- TeamPage ---

void TeamPage::OnEnter(const MaybeOptions& options) {
    PageBase::OnEnter(options);
    // The listener captures nothing, so it does not depend on this page object.
    if (auto* back = ChildButton(*this, "btn_player"))
        back->onClick().AddListener([] { PageManager::Instance().Back(); });
}
