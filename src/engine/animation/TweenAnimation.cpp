/*
 * Builds a tween from template fields and passes control calls on to it. Most calls go through
 * Ensure, which reuses the live tween or has Create build a new one from the current fields.
 * Create picks the factory by animationType_, applies the options, ties completion to the
 * component's own event and swaps the ends last. Failures are logged and give null, which the
 * control methods skip.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_TweenAnimation = ComponentRegistry::Register<TweenAnimation>("TweenAnimation");

Vector3 AsVector(const nlohmann::json& v, const Vector3& fallback) {
    // A number fills all three axes, and [10, 20] keeps the fallback's z. Other shapes give the
    // fallback, so the value stays where it is.
    if (v.is_number()) {
        float f = v.get<float>();
        return {f, f, f};
    }
    if (!v.is_array() || v.size() < 2) return fallback;
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : fallback.z};
}
}  // namespace

void TweenAnimation::Start() {
    // Making the tween is enough, because a new tween is already playing and the pass picks it up.
    if (autoPlay_) Ensure();
}

void TweenAnimation::OnDestroy() {
    // The tween may animate another object that lives on, so it would not stop by itself. No
    // completion is run.
    Kill();
}

TweenPtr TweenAnimation::Ensure() {
    if (!tween_ || !tween_->IsActive()) tween_ = Create();
    return tween_;
}

TweenPtr TweenAnimation::Create() {
    SceneObject* obj = target_ ? target_.get() : gameObject();
    if (!obj) return nullptr;
    TweenPtr t;
    // JSON elements of the wrong type throw while being read; the catch turns that into a log
    // entry and a null tween.
    try {
        if (animationType_ == "LocalMove") {
            t = Tweens::LocalMove(obj->transform(), AsVector(endValue_, obj->transform().localPosition()),
                                  duration_);
        } else if (animationType_ == "Scale") {
            t = Tweens::Scale(obj->transform(), AsVector(endValue_, obj->transform().localScale()),
                              duration_);
        } else if (animationType_ == "LocalRotate") {
            t = Tweens::LocalRotate(obj->transform(),
                                    AsVector(endValue_, obj->transform().localEulerAngles()), duration_);
        } else if (animationType_ == "AnchorPos") {
            // Without the component t stays null, and the check after the catch reports it.
            if (auto* r = obj->GetComponent<RectTransform>()) {
                Vector3 v = AsVector(endValue_, Vector3(r->anchoredPosition(), 0));
                t = Tweens::AnchorPos(r, {v.x, v.y}, duration_);
            }
        } else if (animationType_ == "Fade") {
            float a = endValue_.is_number() ? endValue_.get<float>() : 0.0f;
            // The group wins when the object has both, fading through its alpha instead of the
            // graphic's.
            if (auto* g = obj->GetComponent<CanvasGroup>())
                t = Tweens::Fade(g, a, duration_);
            else if (auto* gr = obj->GetComponent<Graphic>())
                t = Tweens::Fade(gr, a, duration_);
        } else if (animationType_ == "Color") {
            if (auto* g = obj->GetComponent<Graphic>())
                t = Tweens::Color(g, endValue_.get<engine::Color>(), duration_);
        }
    } catch (const std::exception& e) {
        Log::Error("TweenAnimation on " + gameObject()->FullPath() + ": bad end value: " + e.what());
        return nullptr;
    }
    if (!t) {
        Log::Error("TweenAnimation on " + gameObject()->FullPath() + ": cannot animate " + animationType_);
        return nullptr;
    }
    Ease ease = Ease::OutQuad;
    if (!Easing::FromName(ease_, ease))
        Log::Warning("TweenAnimation: unknown ease " + ease_ + ", using OutQuad");
    if (ease == Ease::Custom)
        t->SetEase(easeCurve_);
    else
        t->SetEase(ease);
    // Set before the first update, so the delay is waited out in full. Any loopType other than
    // "Yoyo" restarts.
    t->SetDelay(delay_)
        ->SetLoops(loops_, loopType_ == "Yoyo" ? LoopType::Yoyo : LoopType::Restart)
        ->SetUpdate(realTime_)
        ->SetAutoKill(autoKill_)
        ->SetId(id_);
    // The tween can be held elsewhere and outlive the component, so the callback looks the
    // component up each time.
    Ref<TweenAnimation> self = this;
    t->OnComplete([self] {
        if (auto* s = self.get()) s->onComplete_.Invoke();
    });
    // Shows the end value at once, even during the delay, and works only while the tween has not
    // started.
    if (isFrom_) t->From();
    return t;
}

void TweenAnimation::Play() {
    if (auto t = Ensure()) t->Play();
}
void TweenAnimation::Pause() {
    // Does not go through Ensure, since a missing tween has nothing to pause.
    if (tween_) tween_->Pause();
}
void TweenAnimation::Restart() {
    if (auto t = Ensure()) t->Restart();
}
void TweenAnimation::PlayBackwards() {
    // A tween made just now stands at its beginning, so it is left stopped.
    if (auto t = Ensure()) t->PlayBackwards();
}
void TweenAnimation::PlayForward() {
    if (auto t = Ensure()) t->PlayForward();
}
void TweenAnimation::Complete() {
    if (auto t = Ensure()) t->Complete();
}
void TweenAnimation::Kill() {
    if (tween_) tween_->Kill();
    // Dropped so that the next control call builds a new tween from the fields.
    tween_.reset();
}

void TweenAnimation::Serialize(Fields& f) {
    // These names are the keys templates use, so renaming one cuts existing templates off from the
    // field.
    f.Field("animationType", animationType_);
    f.Field("endValue", endValue_);
    f.Field("duration", duration_);
    f.Field("delay", delay_);
    f.Field("ease", ease_);
    f.Field("easeCurve", easeCurve_);
    f.Field("loops", loops_);
    f.Field("loopType", loopType_);
    f.Field("id", id_);
    f.Field("isFrom", isFrom_);
    f.Field("autoPlay", autoPlay_);
    f.Field("autoKill", autoKill_);
    f.Field("realTime", realTime_);
    f.Ref("target", target_);
    onComplete_.Serialize(f, "onComplete", gameObject());
}

}  // namespace engine
