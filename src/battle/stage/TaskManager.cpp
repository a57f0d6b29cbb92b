#include "battle/stage/TaskManager.h"

#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "engine/core/Log.h"

void TaskManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &TaskManager::Update);
    GameRoot::Instance()->onDestroy += engine::Handler::Of(this, &TaskManager::OnDestroy);
    EventDispatcher::RegEvent("AiLoadEnd", engine::Handler::Of(this, &TaskManager::OnAiLoadEnd));
}

void TaskManager::Update() {
    // placeholder: the objective check comes with stage play.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "TaskManager");
}

void TaskManager::OnDestroy() {
    // placeholder: the objectives' clean-up comes with stage play (the root never raises it).
}

MaybeOptions TaskManager::OnAiLoadEnd(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    // placeholder: the objectives built once the stage's units are loaded come with stage play.
    return std::nullopt;
}

void TaskManager::Clear() {
    engine::Trace::Line("battle", "TaskManager.Clear");
}
