/*
 * Makes tweens, steps them once a frame and controls them in groups. The factories wrap a getter
 * and a setter in a ValueTween, mostly through Make, and Add puts it on a shared list and hooks
 * Update into the engine on first use. Update advances a copy of the list, then drops tweens that
 * are dead or were taken by a sequence and takes in those made meanwhile. The group calls share
 * ForEach_Tweens, which returns how many tweens matched.
 */
#include "engine/animation/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Holds shared pointers, so a tween keeps running when its maker does not keep the TweenPtr. A
// tween made while updating is set waits in pending and takes its first step in the next pass.
struct Pass_Tweens {
    std::vector<TweenPtr> live;     // in creation order
    std::vector<TweenPtr> pending;  // made during the pass
    bool updating = false;
    bool hooked = false;
};
Pass_Tweens& P() {
    // Built on first call, so a tween can be made before other globals of the program are ready.
    static Pass_Tweens p;
    return p;
}

template <class T>
T LerpValue(const T& a, const T& b, float t) {
    // The fraction is not clamped, so an easing that goes past 1 carries the value beyond the end.
    return a + (b - a) * t;
}
engine::Color LerpColor(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <class T>
TweenPtr Make(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
              const Object* target, typename ValueTween<T>::Lerp lerp = LerpValue<T>,
              typename ValueTween<T>::Adjust adjust = nullptr) {
    auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration,
                                             std::move(lerp), std::move(adjust));
    // The target ties the tween's life to the object that the getter and setter use. Without one,
    // whatever they capture must outlive the tween.
    if (target) t->SetTarget(target);
    return Tweens::Add(t);
}

// The nearest angle to `from` that shows `to` (within half a turn).
float ShortWay(float from, float to) {
    // The remainder lies between -360 and 360, so one correction is enough. From 350 to 10 it is
    // -340, corrected to 20, and the result is 370; the angle may leave the 0 to 360 range so that
    // the lerp runs the short way.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

template <class Fn>
int ForEach_Tweens(const Fn& match, const std::function<void(Tween&)>& act) {
    // A snapshot: acting may kill or make tweens.
    auto all = P().live;
    // Includes tweens made during the running pass, so a callback can find one it has just
    // created.
    all.insert(all.end(), P().pending.begin(), P().pending.end());
    int n = 0;
    for (auto& t : all) {
        // Checked at its turn, so a tween killed by an earlier action is neither acted on nor
        // counted. A sequence's children are found here only until the next pass drops them; after
        // that they are reached through the sequence.
        if (!t->IsActive() || !match(*t)) continue;
        ++n;
        act(*t);
    }
    return n;
}

}  // namespace

TweenPtr Tweens::Add(TweenPtr tween) {
    auto& p = P();
    // One system serves all tweens, so it is added a single time.
    if (!p.hooked) {
        p.hooked = true;
        Engine::AddSystem(Engine::Pass::AfterUpdate, [] { Update(); });
    }
    (p.updating ? p.pending : p.live).push_back(tween);
    return tween;
}

void Tweens::Update() {
    auto& p = P();
    p.updating = true;
    float scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
    // Callbacks may add or kill tweens during the loop; the copy keeps each one alive until the
    // loop is done.
    auto snapshot = p.live;
    for (auto& t : snapshot) {
        // Tween callbacks are already caught in Tween::Call, so this is for getters, setters and
        // the like. One that throws does not hold up the rest.
        try {
            t->Advance(t->realTime() ? real : scaled);
        } catch (const std::exception& e) {
            Log::Exception("tween", e);
        }
    }
    p.updating = false;
    // Done after the loop, so a tween that finished or joined a sequence in this pass goes now.
    // Taking children off the list leaves the sequence as their one driver.
    std::erase_if(p.live, [](const TweenPtr& t) { return !t->IsActive() || t->inSequence_; });
    for (auto& t : p.pending)
        if (t->IsActive() && !t->inSequence_) p.live.push_back(t);
    p.pending.clear();
}

// --- values ---

TweenPtr Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    // Adapts a setter that takes its float by value to the const reference Make expects.
    std::function<void(const float&)> set = [setter = std::move(setter)](const float& v) { setter(v); };
    // There is no target to watch, so the tween runs until it finishes or is killed.
    return Make<float>(std::move(getter), std::move(set), end, duration, nullptr);
}

TweenPtr Tweens::Vector(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                        const Vector3& end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration, nullptr);
}

// --- transforms ---

TweenPtr Tweens::LocalMove(Transform& t, const Vector3& end, float duration) {
    // The lambdas keep a plain pointer. That holds because the game object is the target, and a
    // tween checks its target before it starts or places the value.
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->localPosition(); },
                         [tr](const Vector3& v) { tr->setLocalPosition(v); }, end, duration, t.gameObject());
}

TweenPtr Tweens::LocalMoveX(Transform& t, float end, float duration) {
    Transform* tr = &t;
    return Make<float>([tr] { return tr->localPosition().x; },
                       [tr](const float& x) {
                           // Read again at each step, so a tween of another axis can run at the
                           // same time without being overwritten.
                           Vector3 p = tr->localPosition();
                           p.x = x;
                           tr->setLocalPosition(p);
                       },
                       end, duration, t.gameObject());
}

TweenPtr Tweens::LocalMoveY(Transform& t, float end, float duration) {
    Transform* tr = &t;
    return Make<float>([tr] { return tr->localPosition().y; },
                       [tr](const float& y) {
                           Vector3 p = tr->localPosition();
                           p.y = y;
                           tr->setLocalPosition(p);
                       },
                       end, duration, t.gameObject());
}

TweenPtr Tweens::Scale(Transform& t, const Vector3& end, float duration) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->localScale(); }, [tr](const Vector3& v) { tr->setLocalScale(v); },
                         end, duration, t.gameObject());
}

TweenPtr Tweens::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}

TweenPtr Tweens::LocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode) {
    Transform* tr = &t;
    ValueTween<Vector3>::Adjust adjust;
    if (mode == RotateMode::Fast) {
        // Runs in Startup, because the short way depends on the angle held when the tween starts.
        // Other modes use the angles as given, so 0 to 720 makes two full turns.
        adjust = [](Vector3& start, Vector3& end) {
            end = {ShortWay(start.x, end.x), ShortWay(start.y, end.y), ShortWay(start.z, end.z)};
        };
    }
    return Make<Vector3>([tr] { return tr->localEulerAngles(); },
                         [tr](const Vector3& v) { tr->setLocalEulerAngles(v); }, endEuler, duration,
                         t.gameObject(), LerpValue<Vector3>, adjust);
}

// --- canvas UI ---

TweenPtr Tweens::AnchorPos(RectTransform* r, const Vector2& end, float duration) {
    return Make<Vector2>([r] { return r->anchoredPosition(); },
                         [r](const Vector2& v) { r->setAnchoredPosition(v); }, end, duration, r);
}

TweenPtr Tweens::AnchorPosX(RectTransform* r, float end, float duration) {
    return Make<float>([r] { return r->anchoredPosition().x; },
                       [r](const float& x) {
                           // Keeps the current y, so AnchorPosX and AnchorPosY can run together on
                           // one rect.
                           r->setAnchoredPosition({x, r->anchoredPosition().y});
                       },
                       end, duration, r);
}

TweenPtr Tweens::AnchorPosY(RectTransform* r, float end, float duration) {
    return Make<float>([r] { return r->anchoredPosition().y; },
                       [r](const float& y) {
                           r->setAnchoredPosition({r->anchoredPosition().x, y});
                       },
                       end, duration, r);
}

TweenPtr Tweens::Color(Graphic* g, const engine::Color& end, float duration) {
    // LerpColor blends alpha along with the other channels, so this also changes the transparency;
    // Fade leaves the color alone.
    return Make<engine::Color>([g] { return g->color(); }, [g](const engine::Color& c) { g->setColor(c); },
                               end, duration, g, LerpColor);
}

TweenPtr Tweens::Fade(Graphic* g, float alpha, float duration) {
    return Make<float>([g] { return g->alpha(); }, [g](const float& a) { g->setAlpha(a); }, alpha, duration,
                       g);
}

TweenPtr Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Make<float>([group] { return group->alpha(); }, [group](const float& a) { group->setAlpha(a); },
                       alpha, duration, group);
}

// --- materials ---

TweenPtr Tweens::MaterialFloat(Material* m, const std::string& property, float end, float duration) {
    // The name is copied into both lambdas, since the caller's string may be gone by the time they
    // run. The material is the target, so destroying it ends the tween.
    return Make<float>([m, property] { return m->GetFloat(property); },
                       [m, property](const float& v) { m->SetFloat(property, v); }, end, duration, m);
}

TweenPtr Tweens::MaterialColor(Material* m, const std::string& property, const engine::Color& end,
                               float duration) {
    return Make<engine::Color>([m, property] { return m->GetColor(property); },
                               [m, property](const engine::Color& c) { m->SetColor(property, c); }, end,
                               duration, m, LerpColor);
}

// --- time only ---

TweenPtr Tweens::Delay(float duration) {
    // Goes from 0 to 0 with a setter that does nothing, leaving just the timing and the callbacks.
    return Make<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, duration, nullptr, LerpValue<float>);
}

SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    // Live from here on, so it should be filled before the next pass: an empty sequence with
    // default options has length 0, completes on its first step and is killed.
    Add(s);
    return s;
}

// --- control of many ---

int Tweens::KillById(const std::string& id, bool complete) {
    return ForEach_Tweens([&](const Tween& t) { return t.id() == id; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillTarget(const Object* target, bool complete, const std::string& id) {
    // Without an id, every tween of the target matches; with one, both must agree.
    return ForEach_Tweens([&](const Tween& t) { return t.HasTarget(target) && (id.empty() || t.id() == id); },
                          [&](Tween& t) { t.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
    return ForEach_Tweens([](const Tween&) { return true; }, [&](Tween& t) { t.Kill(complete); });
}

int Tweens::CompleteById(const std::string& id) {
    // Tweens still waiting out their delay are started and completed too.
    return ForEach_Tweens([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Complete(); });
}

int Tweens::PauseById(const std::string& id) {
    return ForEach_Tweens([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Pause(); });
}

int Tweens::PlayById(const std::string& id) {
    return ForEach_Tweens([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Play(); });
}

int Tweens::RestartById(const std::string& id) {
    // Finished tweens are reached only if auto-kill was off, as killed ones are skipped.
    return ForEach_Tweens([&](const Tween& t) { return t.id() == id; }, [](Tween& t) { t.Restart(); });
}

bool Tweens::IsTweening(const Object* target) {
    // Paused tweens do not count, but one still waiting out its delay does.
    return ForEach_Tweens([&](const Tween& t) { return t.HasTarget(target) && t.IsPlaying(); },
                          [](Tween&) {}) > 0;
}

int Tweens::ActiveCount() {
    // Leaves out children a sequence took since the last pass, which may still be listed. Paused
    // tweens count.
    return ForEach_Tweens([](const Tween& t) { return !t.inSequence_; }, [](Tween&) {});
}

}  // namespace engine
