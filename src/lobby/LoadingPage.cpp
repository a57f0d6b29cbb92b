#include "lobby/LoadingPage.h"

#include "app/GameRoot.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/PoolUtils.h"
#include "resources/ResMgr.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<LoadingPage>("LoadingPage");
}

void LoadingPage::Start() {
    StartCoroutine(Loading());
}

engine::Routine LoadingPage::Loading() {
    co_await engine::NextFrame();
    if (isLeavingGameScene) {
        TaskManager::Instance().Clear();
        PoolUtils::DespawnAll();
        FrameWork::ResMgr::Instance().DisposeTempCache();
    }
    loadingSceneName = PageManager::Instance()._sceneName;
    // placeholder: the boot scene comes in here with no scene change recorded; it is on its way to
    // the lobby.
    if (loadingSceneName.empty()) loadingSceneName = "UIScene";
    // Without its data the lobby would show empty values: a start that stopped enters nothing.
    if (!GameRoot::StartFailure().empty()) {
        engine::Trace::Line("scene", loadingSceneName + " not loaded: the start stopped");
        co_return;
    }
    engine::Trace::Line("scene", "loading " + loadingSceneName);
    FrameWork::ResMgr::Instance().LoadScene(loadingSceneName, nullptr, false);
}

void LoadingPage::OnDestroy() {
    PageManager::_inLoadingS = false;
    PageBase::OnDestroy();
}

void LoadingPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Field("isLeavingGameScene", isLeavingGameScene);
}
