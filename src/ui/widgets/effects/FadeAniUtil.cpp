/*
 * FadeIn and FadeOut each start a coroutine that moves the group's alpha a little per frame until
 * it reaches its end. The alpha itself holds the progress, so there is no separate timer.
 */
#include "ui/widgets/effects/FadeAniUtil.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {
const bool registered_FadeAniUtil = engine::ComponentRegistry::Register<FadeAniUtil>("FadeAniUtil");
}

FadeAniUtil::FadeAniUtil() {
    RegisterMethod("FadeIn", [this] { FadeIn(); });
    RegisterMethod("FadeOut", [this] { FadeOut(); });
}

void FadeAniUtil::FadeIn() {
    if (!canvasGroup) return;
    // Starting from 0 makes each fade-in last the full fadeInTime, whatever the alpha was before.
    canvasGroup->setAlpha(0);
    StartCoroutine(FadeInRoutine());
}

void FadeAniUtil::FadeOut() {
    if (!canvasGroup) return;
    StartCoroutine(FadeOutRoutine());
}

engine::Routine FadeAniUtil::FadeInRoutine() {
    while (canvasGroup && canvasGroup->alpha() < 1) {
        // With fadeInTime 0.4 and a frame of 0.02 seconds, a step adds 0.05, so the fade takes
        // about 20 frames.
        canvasGroup->setAlpha(canvasGroup->alpha() + engine::Time::deltaTime() / fadeInTime);
        co_await engine::NextFrame();
    }
}

engine::Routine FadeAniUtil::FadeOutRoutine() {
    // The reference is tested again each frame, as the group may be destroyed during the fade.
    // fadeOutTime is the time from full alpha: starting at 0.5 with 0.4 seconds set, the fade
    // lasts 0.2.
    while (canvasGroup && canvasGroup->alpha() > 0) {
        canvasGroup->setAlpha(canvasGroup->alpha() - engine::Time::deltaTime() / fadeOutTime);
        co_await engine::NextFrame();
    }
}

void FadeAniUtil::Serialize(engine::Fields& f) {
    f.Ref("canvasGroup", canvasGroup);
    f.Field("fadeInTime", fadeInTime);
    f.Field("fadeOutTime", fadeOutTime);
}
