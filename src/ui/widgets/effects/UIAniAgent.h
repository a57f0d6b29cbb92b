#pragma once
// Plays animator states of a UI element by name, at once or after a delay during which the element
// is hidden; a closing animation ends by destroying the element.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class UIAniAgent : public engine::Behaviour {
public:
    UIAniAgent();
    void Awake() override;

    void Play(const std::string& name);
    void PlayAni(int hash);
    void PlayWithTime(const std::string& name, float time, std::function<void()> startDelegate);
    void PlayDelay();
    // End of a closing animation.
    void OnClose();

    engine::Ref<engine::Animator> _animator;
    std::string _aniName;  // pending state name; "" = none
    std::function<void()> _aniStartDelegate;
};
