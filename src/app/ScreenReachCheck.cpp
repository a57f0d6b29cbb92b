#include "app/ScreenReachCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "armory/WeaponRecommendPage.h"
#include "battle/interface/PVEUIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "progression/tutorial/TutorialExcute.h"
#include "ui/popups/SimpleAlertWidget1.h"
#include "ui/navigation/PageBase.h"

namespace {

// Frames a screen's controls keep their places before it counts as entered: an entrance that
// moves them is still under way.
constexpr int kSteadyFrames_ScreenReachCheck = 6;

using Layout_ScreenReachCheck = std::vector<std::pair<const engine::SceneObject*, std::pair<long, long>>>;

// One screen watched from the moment it comes on top until it has been checked.
struct Watched_ScreenReachCheck {
    engine::Ref<engine::SceneObject> screen;
    engine::Ref<engine::SceneObject> step;  // the tutorial step shown over it when it came on top
    bool checked = false;            // since it came on top
    int steady = 0;                  // frames its controls have kept their places
    Layout_ScreenReachCheck layout;  // its controls and their centres at the last look
};

struct State_ScreenReachCheck {
    bool hooked = false;
    bool enabled = false;
    Watched_ScreenReachCheck screen;  // the front page, pop-up, battle screen or wait view
    Watched_ScreenReachCheck step;    // the tutorial step drawn over it
};

State_ScreenReachCheck& S_ScreenReachCheck() {
    static State_ScreenReachCheck s;
    return s;
}

// The step panel a tutorial overlay shows, or null.
engine::SceneObject* ShownStep_ScreenReachCheck(const engine::SceneObject* o) {
    auto* t = o->GetComponent<TutorialExcute>();
    if (!t || !t->isActiveAndEnabled()) return nullptr;
    for (const auto& step : t->TutorialStep)
        if (step && step->activeInHierarchy()) return step.get();
    return nullptr;
}

bool IsTutorialStep_ScreenReachCheck(const engine::SceneObject* o) {
    return ShownStep_ScreenReachCheck(o) != nullptr;
}

template <class T>
bool Has_ScreenReachCheck(const engine::SceneObject* o) {
    auto* b = o->GetComponent<T>();
    return b && b->isActiveAndEnabled();
}

// A page or pop-up that draws something (a closed objectives page stays behind empty), the trial
// weapon's panel, the battle screen, or the wait view that holds every touch while it shows.
bool IsScreen_ScreenReachCheck(const engine::SceneObject* o) {
    if (Has_ScreenReachCheck<PVEUIManager>(o) || Has_ScreenReachCheck<SimpleAlertWidget1>(o)) return true;
    return (Has_ScreenReachCheck<PageBase>(o) || Has_ScreenReachCheck<WeaponRecommendPage>(o)) &&
           engine::EventSystem::Drawn(o);
}

struct Drawn_ScreenReachCheck {
    engine::SceneObject* object;
    bool tutorial;
    int sortingOrder;  // of its nearest canvas
    int index;         // in drawing order within the canvases
};

// The screens and tutorial steps in the order they are drawn, the front one last.
std::vector<Drawn_ScreenReachCheck> DrawnScreens_ScreenReachCheck() {
    std::vector<Drawn_ScreenReachCheck> found;
    int index = 0;
    std::function<void(engine::SceneObject*, engine::Canvas*)> walk = [&](engine::SceneObject* o,
                                                                          engine::Canvas* canvas) {
        if (o->destroyed() || !o->activeSelf()) return;
        if (auto* c = o->GetComponent<engine::Canvas>()) {
            if (!c->enabled()) return;
            canvas = c;
        }
        ++index;
        if (canvas) {
            if (IsScreen_ScreenReachCheck(o))
                found.push_back({o, false, canvas->EffectiveSortingOrder(), index});
            else if (IsTutorialStep_ScreenReachCheck(o))
                found.push_back({o, true, canvas->EffectiveSortingOrder(), index});
        }
        for (auto* ch : o->transform().children()) walk(ch, canvas);
    };
    for (auto* root : engine::SceneObject::RootObjects()) walk(root, nullptr);
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.index < b.index;
    });
    return found;
}

// The step lays something over the whole screen that takes touches, so that nothing but what it
// leaves open is meant to be reached under it.
bool CoversTheScreen_ScreenReachCheck(const engine::SceneObject* step) {
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    for (auto* g : step->GetComponentsInChildren<engine::Graphic>()) {
        if (!g->isActiveAndEnabled() || !g->raycastTarget() || !g->rectTransform()) continue;
        const engine::Rect r = g->rectTransform()->ScreenRect();
        if (r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= screen.x && r.yMax() >= screen.y) return true;
    }
    return false;
}

// A page's or pop-up's fade-in has ended.
bool Entered_ScreenReachCheck(const engine::SceneObject* screen) {
    auto* page = screen->GetComponent<PageBase>();
    if (!page) return true;
    if (page->showTweener && page->showTweener->IsPlaying()) return false;
    return !page->canvasGroup || page->canvasGroup->alpha() >= 0.999f;
}

// One look at a watched screen: once it has entered and its controls have kept their places for a
// few frames, the check runs once.
// Each new step of a tutorial over it counts as coming on top again.
void Look_ScreenReachCheck(Watched_ScreenReachCheck& w, engine::SceneObject* screen, engine::SceneObject* step,
          const engine::SceneObject* passThrough) {
    if (screen != w.screen.get() || !w.screen || step != w.step.get()) {
        w = Watched_ScreenReachCheck{};
        w.screen = screen;
        w.step = step;
    }
    if (!screen || w.checked || !Entered_ScreenReachCheck(screen)) return;
    Layout_ScreenReachCheck layout;
    const auto controls = engine::EventSystem::Controls(screen);
    for (const auto& c : controls)
        layout.push_back({c.object.get(), {std::lround(c.centre.x), std::lround(c.centre.y)}});
    if (layout != w.layout) {
        w.layout = std::move(layout);
        w.steady = 0;
        return;
    }
    if (++w.steady < kSteadyFrames_ScreenReachCheck) return;
    w.checked = true;
    // A screen without a control has nothing a finger could miss.
    if (controls.empty()) return;
    std::string why;
    const bool reached = engine::EventSystem::Reach(screen, why, passThrough);
    engine::Script::CountCheck(reached);
    if (reached) return;
    engine::Trace::Line("reach", screen->FullPath() + " fails: " + why);
    engine::Log::Error("reach check " + screen->FullPath() + ": " + why);
}

}  // namespace

void ScreenReachCheck::Enable() {
    auto& s = S_ScreenReachCheck();
    s.enabled = true;
    if (s.hooked) return;
    s.hooked = true;
    engine::Engine::AddSystem(engine::Engine::Pass::FrameEnd, [] {
        if (S_ScreenReachCheck().enabled) AfterFrame();
    });
}

void ScreenReachCheck::AfterFrame() {
    const auto drawn = DrawnScreens_ScreenReachCheck();
    engine::SceneObject* screen = nullptr;
    engine::SceneObject* step = nullptr;  // only one drawn over the front screen
    for (const auto& d : drawn) {
        if (d.tutorial) {
            step = d.object;
        } else {
            screen = d.object;
            step = nullptr;
        }
    }
    // A step that covers the screen on purpose leaves open only what it means to; the rest of
    // its covering is no fault of the screen's.
    const engine::SceneObject* cover = step && CoversTheScreen_ScreenReachCheck(step) ? step : nullptr;
    auto& s = S_ScreenReachCheck();
    engine::SceneObject* panel = step ? ShownStep_ScreenReachCheck(step) : nullptr;
    Look_ScreenReachCheck(s.screen, screen, panel, cover);
    Look_ScreenReachCheck(s.step, step, panel, nullptr);
}
