#pragma once
// Animators that content drives from animation and interface events.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class AniCtrl : public engine::Behaviour {
public:
    AniCtrl();
    void AniFunction();
    // One child, picked at random, shows and plays "killguangban"; nothing without children.
    void RandomChild();
    void Start() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::SceneObject>> Killobj;
    engine::Ref<engine::Animator> animator;
};

class AnimationManager : public engine::Behaviour {
public:
    AnimationManager();
    // Restarts the current state of that animator; an index outside the array does nothing.
    void PlayerAniForNum(int index);
    void PlayerAniForName(const std::string& name);
    void Serialize(engine::Fields& f) override;

    std::vector<engine::Ref<engine::Animator>> _animatorArray;
    engine::Ref<engine::Animator> _animator;
};

class AnimatorTest : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::string name = "Idle";
    int layer = 0;
    engine::Ref<engine::Animator> ani;
};
