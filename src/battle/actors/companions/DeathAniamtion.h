#pragma once
// The state-exit hook of characters' one-shot states (deaths among them): controller states name it
// in their "onExit" list, and the animation agent on the object answers to that name.
namespace engine {
class Animator;
}

class DeathAniamtion {
public:
    static constexpr const char* MethodName = "DeathAniamtion";

    // The animation agent's exit callback runs once and is cleared; on a gas-mask level the player
    // also gets the weapon back and the mask moves to the screen.
    static void OnStateExit(engine::Animator* animator);
};
