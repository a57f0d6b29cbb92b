#pragma once
// The movement agent of a character.
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "engine/core/Object.h"

// placeholder: walking, running, pausing and link jumps come with the movement agents; this keeps
// its owner and whether its navigation agent is on.
class MoveAgent : public HObject, public HLAgent {
public:
    void Init(HObject* owner) override { this->owner = owner; }
    void EnableNavMesh(bool on) { navMeshEnabled = on; }

    engine::Ref<HObject> owner;
    bool navMeshEnabled = true;
};
