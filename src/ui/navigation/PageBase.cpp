/*
 * Supplies the default page life cycle and the alpha fades that show and hide a page. DoShow and
 * DoHide first kill any running fade, so at most one drives the canvas group at a time. Most hooks
 * are empty for pages to override, while destruction is routed through OnExit.
 */
#include "ui/navigation/PageBase.h"

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_PageBase = engine::ComponentRegistry::Register<PageBase>("PageBase");
}

void PageBase::OnAwake() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void PageBase::Init(const MaybeOptions& /*options*/) {}
void PageBase::Close() {}
MaybeOptions PageBase::GetSaveOptions() {
    return std::nullopt;
}
MaybeOptions PageBase::OnEvent(const MaybeOptions& /*options*/) {
    return std::nullopt;
}
void PageBase::OnEnter(const MaybeOptions& /*options*/) {}
void PageBase::OnExit() {}
void PageBase::OnPageDestroy() {
    // A page that is hidden and then destroyed gets OnExit twice, so overrides must bear a
    // repeated call.
    OnExit();
}
void PageBase::OnShowAnimEnd() {}

void PageBase::Exit(const std::function<void()>& callback) {
    OnExit();
    if (callback) callback();
}

void PageBase::CollectAnimations() {
    // Gathered anew each time, so children added or switched on since the last call are included.
    animatons.clear();
    for (auto* a : gameObject()->GetComponentsInChildren<engine::TweenAnimation>(false))
        animatons.emplace_back(a);
}

void PageBase::TweenEnter() {
    CollectAnimations();
    for (auto& a : animatons)
        if (a) a->Restart();
}

void PageBase::TweenExit() {
    CollectAnimations();
    for (auto& a : animatons)
        if (a) a->PlayBackwards();
}

void PageBase::KillFades() {
    if (showTweener) showTweener->Kill(false);
    if (hideTweener) hideTweener->Kill(false);
    showTweener.reset();
    hideTweener.reset();
}

engine::TweenPtr PageBase::DoShow(std::function<void()> callback) {
    // A hide still running must not deactivate a page that is being shown again.
    KillFades();
    if (PageManager::Instance().topMenu) TweenEnter();
    if (!canvasGroup) {
        // With no group to fade, the end of the show is reported at once, and callers must expect
        // a null tween.
        OnShowAnimEnd();
        if (callback) callback();
        return nullptr;
    }
    canvasGroup->setAlpha(0);
    engine::Ref<PageBase> self = this;
    showTweener =
        engine::Tweens::Fade(canvasGroup.get(), 1, tweenTime)->SetUpdate(true)->OnComplete([self, callback] {
            // If the page is destroyed during the fade, neither the hook nor the callback runs.
            if (!self) return;
            self->OnShowAnimEnd();
            if (callback) callback();
        });
    return showTweener;
}

engine::TweenPtr PageBase::DoHide(std::function<void()> callback) {
    KillFades();
    TweenExit();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        // Only a page whose group was removed gets here: it is hidden at once.
        if (callback) callback();
        return nullptr;
    }
    // The fade-out starts from full alpha: hiding a page whose fade-in had reached 0.4 first jumps
    // it to 1.
    canvasGroup->setAlpha(1);
    hideTweener = engine::Tweens::Fade(canvasGroup.get(), 0, tweenTime)->SetUpdate(true);
    // Unlike in DoShow, no check on the page wraps this callback, so one that uses the page must
    // test that it still exists.
    if (callback) hideTweener->OnComplete(std::move(callback));
    return hideTweener;
}

void PageBase::Serialize(engine::Fields& fields) {
    fields.Field("tweenTime", tweenTime);
}
