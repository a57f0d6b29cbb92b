/*
 * Forwards state names or hashes to the animator found in Awake and does nothing without one. A
 * delayed play parks its name and callback in fields until Invoke calls PlayDelay by its
 * registered name.
 */
#include "ui/widgets/effects/UIAniAgent.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_UIAniAgent = engine::ComponentRegistry::Register<UIAniAgent>("UIAniAgent");
}

UIAniAgent::UIAniAgent() {
    RegisterMethod("PlayDelay", [this] { PlayDelay(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void UIAniAgent::Awake() {
    _animator = GetComponent<engine::Animator>();
}

void UIAniAgent::Play(const std::string& name) {
    if (_animator) _animator->Play("Base Layer." + name);
}

void UIAniAgent::PlayAni(int hash) {
    if (_animator) _animator->Play(hash);
}

// There is one pending slot: a second call before the delay ends replaces the name and callback of
// the first.
void UIAniAgent::PlayWithTime(const std::string& name, float time, std::function<void()> startDelegate) {
    _aniName = name;
    _aniStartDelegate = std::move(startDelegate);
    gameObject()->SetActive(false);
    Invoke("PlayDelay", time);
}

void UIAniAgent::PlayDelay() {
    if (_aniName.empty()) return;
    gameObject()->SetActive(true);
    // Runs once the object is active but before the state starts.
    if (_aniStartDelegate) _aniStartDelegate();
    Play(_aniName);
    _aniName.clear();
}

void UIAniAgent::OnClose() {
    engine::SceneObject::Destroy(gameObject());
}
