#pragma once
// The body's ragdoll: the bone bodies follow the animation (their colliders triggers, so shots hit
// them) until death makes them loose, optionally with a push at the hit point.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Rigidbody;
}

class RagdollAgent : public engine::Behaviour {
public:
    void Awake() override { Init(); }
    // Finds the chest body and every bone body, and puts them in the animated form.
    virtual void Init();
    // Loose bones; a hit part moves the chest body there; a push of direction x force at the point.
    virtual void ShowDead(engine::SceneObject* hitPart, const engine::Vector3& direction, float force,
                          const engine::Vector3& hitPoint);
    virtual void ResetRagdoll();
    virtual void ShowDeadWithoutHit();
    virtual void ShowFightDead(const engine::Vector3& direction, float force, const engine::Vector3& hitPoint);

    std::vector<engine::Ref<engine::Rigidbody>> _allBones;
    engine::Ref<engine::Rigidbody> _chestRigidbody;

protected:
    void Animated(bool stop);
    void Physical();
    void Push(const engine::Vector3& direction, float force, const engine::Vector3& hitPoint);
};

// Flying units have no ragdoll.
class RagdollAgent_Fly : public RagdollAgent {
public:
    void Init() override {}
    void ShowDead(engine::SceneObject*, const engine::Vector3&, float, const engine::Vector3&) override {}
    void ResetRagdoll() override {}
    void ShowDeadWithoutHit() override {}
};
