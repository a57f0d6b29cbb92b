#pragma once
// The body's ragdoll.
#include "engine/core/Behaviour.h"

// placeholder: the falling body comes with the ragdoll agent; this only remembers the request.
class RagdollAgent : public engine::Behaviour {
public:
    // The body falls without a hit to push it.
    void ShowDeadWithoutHit() { ++deadWithoutHitShown; }

    int deadWithoutHitShown = 0;
};
