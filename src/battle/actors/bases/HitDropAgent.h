#pragma once
// A limb zone's loose copy, thrown into the scene when the limb breaks; it may slow time too.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace Wexlo {

class HitDropAgent : public engine::Behaviour {
public:
    void Drop(const engine::Vector3& hitPosition);
    void PlayDropEffect(const engine::Vector3& hitPosition);
    void Serialize(engine::Fields& f) override;

    std::string DropPrefab;  // template
    float DropDelay = 0;     // seconds
    float Force = 200;
    bool slowMotion = false;
    std::string slowParticle;  // template
    float SlowDuration = 0;    // seconds

    engine::SceneObject* lastDrop() const { return lastDrop_; }

private:
    static engine::Routine DropRoutine(engine::Ref<HitDropAgent> self, float delay);
    void Spawn();
    engine::SceneObject* lastDrop_ = nullptr;
};

}  // namespace Wexlo
