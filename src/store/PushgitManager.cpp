#include "store/PushgitManager.h"

#include "app/GameRoot.h"
#include "engine/core/Log.h"

FrameWork::LoadToken PushgitManager::Init() {
    // placeholder: the "promotion" table and the 0.1 s timer routine come with the offers.
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &PushgitManager::Update);
    _vipTimeCD = 180;
    return FrameWork::CompletedToken();
}

void PushgitManager::Update() {
    // placeholder: the offer triggers come with the offers.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "PushgitManager");
}
