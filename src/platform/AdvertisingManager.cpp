#include "platform/AdvertisingManager.h"

#include "app/GameRoot.h"
#include "engine/core/Log.h"

FrameWork::LoadToken AdvertisingManager::Init() {
    // placeholder: the "Advertising" table, the rewarded-video load and its reward hook come with
    // the platform bridges.
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &AdvertisingManager::Update);
    return FrameWork::CompletedToken();
}

void AdvertisingManager::Update() {
    // placeholder: the advert cool-downs come with the advert table and its limits.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "AdvertisingManager");
}
