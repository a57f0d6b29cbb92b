#pragma once
// A tween placed on an object in its template: what to animate, to which end value, and how.
// It plays when the object starts (unless autoPlay is off) and stays alive after finishing, so
// pages can restart it or play it backwards.
//
// Template fields: "animationType" ("LocalMove", "AnchorPos", "Scale", "LocalRotate", "Fade",
// "Color"), "endValue" (a number, or [x, y(, z)] / [r, g, b, a]), "duration", "delay", "ease"
// ("OutQuad", ...), "easeCurve" (with "ease": "Custom"), "loops", "loopType" ("Restart", "Yoyo"),
// "id", "isFrom", "autoPlay", "autoKill", "realTime", "target" (an object of the template; the
// own object by default), "onComplete" (template-bound handlers).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class TweenAnimation : public Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    // --- control (the tween is made on first use when it does not exist yet) ---
    void Play();
    void Pause();
    // From the beginning, delay included.
    void Restart();
    // Back to the beginning from where it stands.
    void PlayBackwards();
    void PlayForward();
    void Complete();
    void Kill();

    TweenPtr tween() const { return tween_; }
    UIEvent<>& onComplete() { return onComplete_; }
    const std::string& animationType() const { return animationType_; }
    const std::string& id() const { return id_; }

    void Serialize(Fields& fields) override;

private:
    // The tween from the fields; null (and logged) when the type or the target's parts are missing.
    TweenPtr Create();
    TweenPtr Ensure();

    std::string animationType_ = "LocalMove";
    nlohmann::json endValue_ = 0;
    float duration_ = 1;
    float delay_ = 0;
    std::string ease_ = "OutQuad";
    AnimationCurve easeCurve_;
    int loops_ = 1;  // -1 = endless
    std::string loopType_ = "Restart";
    std::string id_;
    bool isFrom_ = false;
    bool autoPlay_ = true;
    bool autoKill_ = false;
    bool realTime_ = false;
    Ref<SceneObject> target_;  // null: the own object
    UIEvent<> onComplete_;
    TweenPtr tween_;
};

}  // namespace engine
