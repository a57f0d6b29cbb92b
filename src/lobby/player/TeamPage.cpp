/*
 * Registers both team pages and, when the team page is entered, makes its player button go back.
 */
#include "lobby/player/TeamPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool teamRegistered = engine::ComponentRegistry::Register<TeamPage>("TeamPage");
const bool teamAddRegistered = engine::ComponentRegistry::Register<TeamAddPage>("TeamAddPage");
}  // namespace

void TeamPage::OnEnter(const MaybeOptions& options) {
    PageBase::OnEnter(options);
    // Child and button are both optional; without them the page enters with no listener added.
    engine::Transform* child = transform().Find("btn_player");
    if (auto* back = child ? child->gameObject()->GetComponent<engine::Button>() : nullptr)
        back->onClick().AddListener([] { PageManager::Instance().Back(); });
}
