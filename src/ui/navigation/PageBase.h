#pragma once
// Base of every full page: the life cycle the page manager drives (created, entered once, shown and
// hidden any number of times) and the fade in and out through the page's canvas group.
#include <functional>
#include <vector>

#include "core/Options.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

class PageBase : public engine::Behaviour {
public:
    // --- life cycle (the page manager calls these; pages override them) ---
    // Takes the object's canvas group, adding one when it has none.
    virtual void OnAwake();
    // Every time the page is shown; pages read their options here.
    virtual void Init(const MaybeOptions& options);
    virtual void Close();
    // The options the page wants back when it is returned to; none keeps those it was shown with.
    virtual MaybeOptions GetSaveOptions();
    virtual MaybeOptions OnEvent(const MaybeOptions& options);
    // Once per instance, right after it is made.
    virtual void OnEnter(const MaybeOptions& options);
    // When the page manager hides the page, and when its object is destroyed.
    virtual void OnExit();
    // The destroy hook; the base runs OnExit.
    virtual void OnPageDestroy();
    // When the fade-in has finished.
    virtual void OnShowAnimEnd();
    // Restarts the tween animations of the page's active children.
    virtual void TweenEnter();
    // Plays them backwards from where they stand.
    virtual void TweenExit();

    void Enter(const MaybeOptions& options) { OnEnter(options); }
    void Exit(const std::function<void()>& callback);

    // --- fades (real time, so pausing the game does not stop them) ---
    // From alpha 0 to 1; OnShowAnimEnd and the callback at its end, or at once without a canvas group.
    engine::TweenPtr DoShow(std::function<void()> callback = nullptr);
    // From alpha 1 to 0; the callback at its end.
    engine::TweenPtr DoHide(std::function<void()> callback = nullptr);

    // --- engine callbacks ---
    void Awake() override { OnAwake(); }
    void OnDestroy() override { OnPageDestroy(); }
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::CanvasGroup> canvasGroup;                // the group whose alpha fades the page
    float tweenTime = 0.5f;                                      // seconds of each fade
    engine::TweenPtr showTweener;                                // the running fade-in
    engine::TweenPtr hideTweener;                                // the running fade-out
    std::vector<engine::Ref<engine::TweenAnimation>> animatons;  // found by the last TweenEnter/TweenExit

private:
    // Stops both fades where they stand, without their completions.
    void KillFades();
    void CollectAnimations();
};
