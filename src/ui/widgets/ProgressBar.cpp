/*
 * Setters and the animation coroutine work on a running value that may exceed 1; SetRealProgress
 * reduces it to the shown fraction and marks the bar dirty, and LateUpdate then resizes the mask.
 * Awake has to measure the mask first, because each resize subtracts from the size stored there. A
 * new target replaces the running coroutine, and the completed flag both ends that coroutine and
 * lets a repeated value be skipped.
 */
#include "ui/widgets/ProgressBar.h"

#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"

namespace Wexlo {
namespace {
const bool registered_ProgressBar = engine::ComponentRegistry::Register<ProgressBar>("Wexlo.ProgressBar");

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();  // the smallest positive float

engine::RectTransform* RectAt(engine::Transform& root, const std::string& path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void ProgressBar::Awake() {
    _maskTransform = RectAt(transform(), "progress_mask");
    _progressTransform = RectAt(transform(), "progress_mask/progress");
    if (engine::Transform* image = transform().Find("Image")) {
        _progressAnimation = engine::RectTransform::Ensure(image->gameObject());
        image->gameObject()->SetActive(false);
    }
    if (!_maskTransform) return;  // a content error: the bar cannot show anything
    // Read before the anchors change: later resizes treat this as the full bar.
    const engine::Vector2 size = _maskTransform->rect().size();
    engine::Vector2 point{0, 0.5f};
    _offsetBase = {size.x, 0};
    switch (ProgressType) {
        case EProgressType::RightToLeft:
            point = {1, 0.5f};
            break;
        case EProgressType::DownToUp:
            point = {0, 0};
            _offsetBase = {0, size.y};
            break;
        case EProgressType::UpToDown:
            point = {0, 1};
            _offsetBase = {0, size.y};
            break;
        default:
            break;
    }
    _rectBase = size;
    // With both anchors and the pivot on one point, the size delta is the size itself, and the
    // mask shrinks toward that edge while the edge stays put.
    for (engine::RectTransform* r : {_maskTransform.get(), _progressTransform.get()}) {
        if (!r) continue;
        r->setAnchorMin(point);
        r->setAnchorMax(point);
        r->setPivot(point);
    }
    // Zero width hides the fill in all four directions until a value marks the bar dirty.
    _maskTransform->setSizeDelta({0, size.y});
}

void ProgressBar::LateUpdate() {
    if (!_isDirty) return;
    // A mask of 200 by 20 filling sideways at 0.25 becomes 200 - 200 * 0.75 = 50 wide and stays 20
    // high.
    if (_maskTransform) _maskTransform->setSizeDelta(_rectBase - _offsetBase * (1 - _progress));
    _isDirty = false;
}

void ProgressBar::SetInitProgress(float v) {
    _curProgress = v;
    // Starting at 2.4 stores 2, so Full next fires at 3.
    _fullCount = static_cast<int32_t>(v);
    SetRealProgress(v);
}

void ProgressBar::SetProgress(float to) {
    // The tolerance is so small that in effect an equal value alone is skipped, and not while an
    // animation is pending.
    if (_isCompleted && std::fabs(to - _curProgress) <= kEpsilon) return;
    if (IsNeedAnimation) {
        UpdateToProgress(to);
    } else {
        _curProgress = to;
        SetRealProgress(to);
    }
}

void ProgressBar::UpdateToProgress(float to) {
    _isCompleted = false;
    _isIncrease = _curProgress < to;
    _toProgress = to;
    StopCoroutine(_animation);
    _animation = {};
    // An inactive bar keeps the target; the next SetProgress on an active bar runs it.
    if (gameObject()->activeInHierarchy()) _animation = StartCoroutine(PlayAnimation());
}

void ProgressBar::SetRealProgress(float p) {
    if (p <= kEpsilon) {
        _progress = 0;
    } else {
        const float fraction = p - std::floor(p);
        // 2.25 shows 0.25; exactly 2 shows a full bar for Normal and an empty one for Special.
        _progress = fraction != 0 ? fraction : (_fullType == EFullType::Normal ? 1.0f : 0.0f);
    }
    _isDirty = true;
}

void ProgressBar::StopAnimationToEnd() {
    if (!IsNeedAnimation) return;
    StopCoroutine(_animation);
    _animation = {};
    _isCompleted = true;
    _curProgress = _toProgress;
    SetRealProgress(_curProgress);
    if (Completed) Completed(_progress);
}

engine::Routine ProgressBar::PlayAnimation() {
    engine::Ref<engine::AudioSource> sound;
    if (IsNeedAudio)
        sound = UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_EXP_Increase, true, 1, false);
    while (true) {
        // The pass that reaches the target still draws, calls Completed and waits a frame; the
        // sound stops on the pass after it.
        if (_isCompleted) {
            if (sound) sound->Stop();
            co_return;
        }
        // At 3 seconds per unit, a frame of 0.03 seconds moves the value by 0.01.
        const float step = engine::Time::deltaTime() / ProgressSpeed;
        if (_isIncrease) {
            _curProgress += step;
            if (_curProgress >= _toProgress) {
                _curProgress = _toProgress;
                _isCompleted = true;
            }
            if (Full && _curProgress >= static_cast<float>(_fullCount + 1)) {
                ++_fullCount;
                Full();
            }
        } else {
            _curProgress -= step;
            if (_curProgress <= _toProgress) {
                _curProgress = _toProgress;
                _isCompleted = true;
            }
        }
        SetRealProgress(_curProgress);
        if (_isCompleted && Completed) Completed(_progress);
        co_await engine::NextFrame();
    }
}

void ProgressBar::Serialize(engine::Fields& f) {
    f.Field("IsNeedAnimation", IsNeedAnimation);
    f.Field("IsNeedAudio", IsNeedAudio);
    f.Field("ProgressSpeed", ProgressSpeed);
    f.Field("ProgressType", ProgressType);
}

}  // namespace Wexlo
