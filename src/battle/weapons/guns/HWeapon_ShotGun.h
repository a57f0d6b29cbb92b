#pragma once
// The shotgun: one shot fires a spread of pellets and kicks the camera once.
#include "battle/weapons/guns/Weapon_Snipe.h"

class HWeapon_ShotGun : public Weapon_Snipe {
protected:
    void TryToShotTheTarget() override;
    void KickBack() override;
    void RefreshCurAccuracyByShotsFired(bool calculateCrosshair) override;
    void OnRayCastHit(const engine::Vector3& origin, const engine::Vector3& direction, bool isCrit) override;

public:
    // The pellets' spread: 10 / accu_divisor for the player, 0.1475 without a divisor and for others.
    float PelletSpread() const;
};
