#pragma once
// The hold-breath logic of the scope.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// placeholder: holding the breath (slow motion, its cool-down, the heart model, the field of view
// and the crosshair's hold look) comes with the hold-breath display; this keeps its flag.
class HeartCD : public engine::Behaviour {
public:
    static HeartCD* instance() { return _instance.get(); }
    void Awake() override { _instance = this; }

    // Ends a held breath.
    void EndHoldBreath() { isbx = false; }

    bool isbx = false;  // the breath is held
    bool isInHeartCd = false;  // the hold's slow motion owns the time scale

private:
    static inline engine::Ref<HeartCD> _instance;
};
