#pragma once
// A hit zone on a bone: its kind, damage factor and side, and for breakable limbs the damage they
// withstand and what happens when they break.
#include <string>

#include "battle/actors/bases/PawnTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Pawn;

namespace engine {
class Collider;
}

namespace Wexlo {

enum class RorL { None = -1, Left = 0, Right = 1 };

class HitTriggerAgent : public engine::Behaviour {
public:
    void SetOwnerPawn(Pawn* p) { ownerPawn = p; }
    Pawn* GetOwnerPawn() const { return ownerPawn.get(); }
    BodyType ShootWhichBodytype() const { return bodyType; }
    // The collider on the zone's own object, or none.
    engine::Collider* collider() const;
    bool CanBreak() const { return canBroken; }
    // From the unit's hit points: the damage the limb withstands and its extra damage on breaking.
    void SetHealth(int health);
    // The energy a hit here earns the shooter: more on a boss's weak spot.
    float GetLimbEnergy(float energy) const;
    // The damage the zone passes on; a breakable limb takes it and may break.
    int TakeLimbDamage(int damage, const engine::Vector3& hitPosition);
    void HitEffect();
    void OnBroken(const engine::Vector3& hitPosition);
    void SpcularDisappear();

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Pawn> ownerPawn;
    BodyType bodyType = BodyType::None;
    float damageFactor = 1;
    float extraDamagePercent = 0;
    bool canBroken = false;
    RorL _RightOrLeft = RorL::None;
    float healthPercent = 1;
    engine::Ref<engine::SceneObject> brokenLimb;
    std::string brokenEffect;  // template; none: "Effect/bunker_crack"
    bool brokened = false;
    std::string _BreakDropBloodEffect;
    engine::Ref<engine::Collider> hitColider;
    int brokenNeedDamage = 0;
    int extraDamage = 0;

    static constexpr const char* DefaultBrokenEffect = "Effect/bunker_crack";
};

}  // namespace Wexlo
