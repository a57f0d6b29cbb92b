/*
 * Binds two handlers by name in Awake so that animation events can call them; one plays a sound,
 * the other switches off an image's touch handling.
 */
#include "battle/interface/AnimationUtil.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_AnimationUtil = engine::ComponentRegistry::Register<AnimationUtil>("AnimationUtil");
}

void AnimationUtil::Awake() {
    RegisterMethod("OnWinPageStarStart", [this] { OnWinPageStarStart(); });
    RegisterMethod("OnEnterMaskEnd", [this] { OnEnterMaskEnd(); });
}

void AnimationUtil::OnWinPageStarStart() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_WinPage_Star, 1, false);
}

void AnimationUtil::OnEnterMaskEnd() {
    // Without an Image on the same object the event does nothing.
    if (auto* image = GetComponent<engine::Image>()) image->setRaycastTarget(false);
}
