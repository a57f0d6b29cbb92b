#pragma once
// Making and controlling tweens. Every live tween advances once per frame in the tween pass, on game
// time (standing still at time scale 0) unless set to real time. A tween made during the pass (from
// a completion callback) first moves in the next pass. Default easing: ease-out quadratic.
//
//   Tweens::Fade(group, 1, 0.5f)->SetUpdate(true)->OnComplete([this] { OnShowAnimEnd(); });
#include <functional>
#include <string>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/core/Types.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Material;
class RectTransform;
class Transform;

enum class RotateMode {
    Fast,           // each angle the short way round
    FastBeyond360,  // the angles as given, full turns included
};

class Tweens {
public:
    // --- values through a getter and a setter ---
    static TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
    static TweenPtr Vector(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                           const Vector3& end, float duration);

    // --- transforms (the object is the target) ---
    static TweenPtr LocalMove(Transform& t, const Vector3& end, float duration);
    static TweenPtr LocalMoveX(Transform& t, float end, float duration);
    static TweenPtr LocalMoveY(Transform& t, float end, float duration);
    static TweenPtr Scale(Transform& t, const Vector3& end, float duration);
    static TweenPtr Scale(Transform& t, float end, float duration);
    static TweenPtr LocalRotate(Transform& t, const Vector3& endEuler, float duration,
                                RotateMode mode = RotateMode::Fast);

    // --- canvas UI ---
    static TweenPtr AnchorPos(RectTransform* r, const Vector2& end, float duration);
    static TweenPtr AnchorPosX(RectTransform* r, float end, float duration);
    static TweenPtr AnchorPosY(RectTransform* r, float end, float duration);
    static TweenPtr Color(Graphic* g, const engine::Color& end, float duration);
    static TweenPtr Fade(Graphic* g, float alpha, float duration);
    static TweenPtr Fade(CanvasGroup* group, float alpha, float duration);

    // --- material properties by name (the material is the target) ---
    static TweenPtr MaterialFloat(Material* m, const std::string& property, float end, float duration);
    static TweenPtr MaterialColor(Material* m, const std::string& property, const engine::Color& end,
                                  float duration);

    // --- time only ---
    // Nothing moves; its completion comes after the duration.
    static TweenPtr Delay(float duration);
    static SequencePtr NewSequence();

    // --- control of many (each gives how many tweens it reached) ---
    static int KillById(const std::string& id, bool complete = false);
    // The tweens of one target; with an id, only those carrying it.
    static int KillTarget(const Object* target, bool complete = false, const std::string& id = "");
    static int KillAll(bool complete = false);
    static int CompleteById(const std::string& id);
    static int PauseById(const std::string& id);
    static int PlayById(const std::string& id);
    static int RestartById(const std::string& id);
    static bool IsTweening(const Object* target);
    // Live tweens driven by the pass (those inside sequences not counted).
    static int ActiveCount();

    // Starts driving a tween made outside these factories.
    static TweenPtr Add(TweenPtr tween);
    // The tween pass (the frame loop's step 6).
    static void Update();
};

}  // namespace engine
