#pragma once
// A bar filled by a mask in one of four directions. The value may pass 1: its whole part counts
// finished fills (a level bar that climbs two levels runs over twice), and the bar shows the
// fraction. Animated moves run on game time at ProgressSpeed seconds per whole unit.
//
// The template gives it the children "progress_mask" and "progress_mask/progress" (the fill) and
// optionally "Image", an effect the screens show themselves.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/RectTransform.h"

namespace Wexlo {

enum class EProgressType { LeftToRight = 1, RightToLeft = 2, DownToUp = 3, UpToDown = 4 };
// What a whole value (1, 2 ...) shows: a full bar, or an empty one.
enum class EFullType { Normal = 0, Special = 1 };

class ProgressBar : public engine::Behaviour {
public:
    // --- setting the value ---
    // Jumps there; the whole part counts as fills already announced.
    void SetInitProgress(float v);
    // Animates there with IsNeedAnimation, else jumps; a value already shown changes nothing.
    void SetProgress(float to);
    void UpdateToProgress(float to);
    // Shows the fraction of p (the mask is resized after the frame's updates).
    void SetRealProgress(float p);
    void SetFullType(EFullType type) { _fullType = type; }
    // Ends a running animation at its target.
    void StopAnimationToEnd();

    // --- reading ---
    float Progress() const { return _progress; }        // shown fraction 0-1
    float CurProgress() const { return _curProgress; }  // whole fills included
    bool IsCompleted() const { return _isCompleted; }
    engine::RectTransform* ProgressAnimation() const { return _progressAnimation.get(); }

    void Awake() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    bool IsNeedAnimation = false;
    bool IsNeedAudio = false;  // the rising sound while animating
    float ProgressSpeed = 3;   // seconds per whole unit
    EProgressType ProgressType = EProgressType::LeftToRight;

    // --- callbacks ---
    std::function<void(float)> Completed;  // with the shown fraction, when an animation ends
    std::function<void()> Full;            // each whole unit a rising animation passes

private:
    engine::Routine PlayAnimation();

    engine::Ref<engine::RectTransform> _maskTransform;
    engine::Ref<engine::RectTransform> _progressTransform;
    engine::Ref<engine::RectTransform> _progressAnimation;
    float _progress = 0;     // shown fraction 0-1
    float _curProgress = 0;  // current value; the whole part counts finished fills
    float _toProgress = 0;   // animation target
    bool _isIncrease = true;
    engine::RoutineHandle _animation;
    engine::Vector2 _offsetBase{0, 0};  // the mask's extent along the fill direction
    engine::Vector2 _rectBase{0, 0};    // the mask's full size
    bool _isCompleted = true;           // no animation in progress
    int32_t _fullCount = 0;             // whole fills announced through Full
    bool _isDirty = false;              // the mask must be resized
    EFullType _fullType = EFullType::Normal;
};

}  // namespace Wexlo
