#pragma once
// The tutorial driver of tutorial stages. Only what the app frame reads exists so far.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "progression/TutorialPhaseBase.h"

// placeholder: the phases and their order come with progression.
class TutorialManager : public engine::Behaviour {
public:
    void Awake() override { _instance = this; }

    // The tutorial driver of the current scene; null outside tutorial stages.
    static inline engine::Ref<TutorialManager> _instance;

    TutorialPhaseBase* _phase = nullptr;  // the current phase; null between phases
};
