/*
 * Schedules the jump by method name, so the name is registered before Invoke uses it; the
 * sub-level is set before the load starts, ready for the new scene.
 */
#include "lobby/LoadingChase.h"

#include "app/GameRoot.h"
#include "battle/stage/SectionManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"

namespace {
const bool registered_LoadingChase = engine::ComponentRegistry::Register<LoadingChase>("LoadingChase");
}

void LoadingChase::Start() {
    RegisterMethod("LoadNextScene", [this] { LoadNextScene(); });
    Invoke("LoadNextScene", 0.1f);
}

void LoadingChase::LoadNextScene() {
    SectionManager::Instance().SetSubLevelId(ChaseSubLevel);
    engine::SceneManager::LoadSceneAsync(GameRoot::TUTORIAL_03);
}
