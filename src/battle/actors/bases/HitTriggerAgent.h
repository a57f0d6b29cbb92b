#pragma once
// A hit zone on a bone: its collider, the pawn it belongs to and, for breakable limbs, its health.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Pawn;

namespace engine {
class Collider;
}

namespace Wexlo {

// placeholder: zone factors, breakable limbs and their effects come with the hit zones.
class HitTriggerAgent : public engine::Behaviour {
public:
    // The collider on the zone's own object, or none.
    engine::Collider* collider() const;
    bool CanBreak() const { return canBreak; }
    void SetHealth(int hp) { health = hp; }

    void Serialize(engine::Fields& f) override;

    engine::Ref<Pawn> ownerPawn;
    bool canBreak = false;  // a limb that can be shot off
    int health = 0;
};

}  // namespace Wexlo
