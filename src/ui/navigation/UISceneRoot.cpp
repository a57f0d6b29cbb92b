/*
 * Remembers its own object in Awake and, in Start, resumes the game and gives that object to
 * PageManager as the lobby's interface root.
 */
#include "ui/navigation/UISceneRoot.h"

#include "app/GameRoot.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/device/Device.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_UISceneRoot = engine::ComponentRegistry::Register<UISceneRoot>("UISceneRoot");
}

void UISceneRoot::Awake() {
    // Set in Awake because Start, which runs later, passes it on.
    _uiRoot = gameObject();
    engine::Device::SetFullScreen(true);
}

void UISceneRoot::Start() {
    // A battle left paused must not freeze the lobby.
    if (GameRoot* root = GameRoot::Instance()) root->ResumeGame();
    PageManager::Instance().EnterUIScene(_uiRoot.get());
}

void UISceneRoot::Serialize(engine::Fields& fields) {
    fields.Ref("Scenes", Scenes);
}
