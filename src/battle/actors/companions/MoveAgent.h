#pragma once
// The movement agent of a character.
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

// placeholder: walking, running, pausing and link jumps come with the movement agents; this keeps
// its owner, whether its navigation agent is on and whether a walk is paused or stopped.
class MoveAgent : public HObject, public HLAgent {
public:
    void Init(HObject* owner) override { this->owner = owner; }
    void EnableNavMesh(bool on) { navMeshEnabled = on; }
    void PauseMove() { paused = true; }
    // `fromStart` walks the route again from its first point.
    void ContinueMove(bool /*fromStart*/) { paused = false; }
    void StopMove() {
        paused = false;
        stopped = true;
    }

    engine::Ref<HObject> owner;
    bool navMeshEnabled = true;
    bool paused = false;   // the walk waits for ContinueMove
    bool stopped = false;  // the walk was given up
};
