#pragma once
// The player's grab tool in the third slot: fired, it casts its lightning along the aim; an enemy
// it meets is struck from afar (above 10 m), pulled to the player (1.5 m to 10 m) or struck on the
// head at close range, and a grab into nothing plays the head strike on the empty air.
#include <string>

#include "battle/weapons/HWeaponBase.h"
#include "engine/core/Templates.h"

class ActionController;
class DrawLightning;
class PVEWeaponManager;

class Hweapon_grab : public HWeaponBase {
public:
    // The template every player carries in the third slot.
    static constexpr const char* kTemplate = "weapon/Grab/weapon_Grab";
    // Builds the grab from its template into the holder's third slot, resting; none without the
    // template or with the slot taken.
    static Hweapon_grab* GiveTo(PVEWeaponManager& holder, Pawn* owner);

    void InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail) override;
    void OnEnable() override;
    void End() { setEnabled(false); }
    // Spawns `effect` from the effect pool at the owner's left hand, unturned.
    void InitThridWeaponEffect(const engine::TemplatePtr& effect);

    engine::Ref<Pawn> TargetPawn;                      // struck or pulled; none at rest
    engine::Ref<engine::SceneObject> ThirdWeaponEffect;  // the lightning line
    engine::Ref<DrawLightning> _lightning;             // its lightning component
    bool ISuse = true;                                 // the next hit may start a move

protected:
    void TryToShotTheTarget() override;
    void OnChecktHit(bool isCrit) override;
    void OnRayCastHit(const engine::Vector3& origin, const engine::Vector3& direction, bool isCrit) override;
    void OnUpdateWeapon() override;
    void OnHit(const engine::RaycastHit& rst, const engine::Vector3& origin, const engine::Vector3& direction,
               bool isCrit) override;
    void OnHitPawn(const engine::RaycastHit& hit, const engine::Vector3& direction, bool isCrit) override;

private:
    void Miss();
    void FarStrike(ActionController* victim, const engine::RaycastHit& hit, const engine::Vector3& direction,
                   bool isCrit);
    void HeadStrike(ActionController* victim);
    void Pull(ActionController* victim, const engine::RaycastHit& hit);
    // The end of a move: the lightning hidden, the controls back, the character standing.
    void MoveOver();
    void ShowLightning(bool on);
    void Trace(const std::string& what) const;

    bool _pullFlies = false;  // the pulled victim's flight began: its end gives the reload back
};

// The effect spawn both melee weapons share.
void SpawnAtLeftHand(Pawn* owner, const engine::TemplatePtr& effect);
