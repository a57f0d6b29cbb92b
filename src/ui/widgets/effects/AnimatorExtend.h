#pragma once
// Puts an animated element back where it started (position and alpha) whenever it is switched
// off, so an animation cut half-way does not carry over to its next showing.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class AnimatorExtend : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Vector2 _anchoredPosDefault{0, 0};
    float _alphaDefault = 1;
};
