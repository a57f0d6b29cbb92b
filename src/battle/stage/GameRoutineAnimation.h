#pragma once
// The battle's scripted player animations. Only what the app frame reads is declared here so far.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GameRoutineAnimation : public engine::Behaviour {
public:
    // The battle scene's instance; none outside battles.
    // placeholder: nothing records an instance yet.
    static inline engine::Ref<GameRoutineAnimation> Instance;

    // True while a scripted player animation is playing.
    // placeholder: the event animators are not built; never playing.
    bool ISPlayerAniamtor() const { return false; }
};
