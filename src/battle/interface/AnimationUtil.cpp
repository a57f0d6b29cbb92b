#include "battle/interface/AnimationUtil.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AnimationUtil>("AnimationUtil");
}

void AnimationUtil::Awake() {
    RegisterMethod("OnWinPageStarStart", [this] { OnWinPageStarStart(); });
}

void AnimationUtil::OnWinPageStarStart() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_WinPage_Star, 1, false);
}
