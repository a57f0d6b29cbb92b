/*
 * Awake records the anchored position and alpha, and each OnDisable writes them back. The values
 * are taken once, so a place given to the element later is lost at the next switch-off. An element
 * without a RectTransform or CanvasGroup skips that half.
 */
#include "ui/widgets/effects/AnimatorExtend.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_AnimatorExtend = engine::ComponentRegistry::Register<AnimatorExtend>("AnimatorExtend");
}

void AnimatorExtend::Awake() {
    _animator = GetComponent<engine::Animator>();
    _rectTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_rectTransform) _anchoredPosDefault = _rectTransform->anchoredPosition();
    if (_canvasGroup) _alphaDefault = _canvasGroup->alpha();
}

void AnimatorExtend::OnDisable() {
    if (_rectTransform) _rectTransform->setAnchoredPosition(_anchoredPosDefault);
    if (_canvasGroup) _canvasGroup->setAlpha(_alphaDefault);
}
