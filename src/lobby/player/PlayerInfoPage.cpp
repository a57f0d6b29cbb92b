/*
 * Registers the page and wires its buttons: the constructor binds two handlers to text names, and
 * OnEnter adds a listener to the helmet slot in code. Entering and the helmet both load `kScene`,
 * while back goes through the PageManager.
 */
#include "lobby/player/PlayerInfoPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_PlayerInfoPage = engine::ComponentRegistry::Register<PlayerInfoPage>("PlayerInfoPage");
}

PlayerInfoPage::PlayerInfoPage() {
    RegisterMethod("EnterBtnClicked", [this] { EnterBtnClicked(); });
    RegisterMethod("BackBtnClicked", [this] { BackBtnClicked(); });
}

void PlayerInfoPage::OnEnter(const MaybeOptions& options) {
    PageBase::OnEnter(options);
    // The slot and its button are optional: if either is missing, the page still enters and no
    // listener is added.
    engine::Transform* helmet = transform().Find("UpdateBtnsBg/Helmet/Button");
    if (auto* button = helmet ? helmet->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([] { engine::SceneManager::LoadScene(kScene); });
}

void PlayerInfoPage::EnterBtnClicked() {
    engine::SceneManager::LoadScene(kScene);
}

void PlayerInfoPage::BackBtnClicked() {
    PageManager::Instance().Back();
}
