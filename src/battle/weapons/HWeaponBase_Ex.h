#pragma once
// The gun layer with a recoil that grows with the square root of the shots fired and a crosshair
// that shrinks at the bullet row's speed.
#include "battle/weapons/HWeaponBase.h"

class HWeaponBase_Ex : public HWeaponBase {
protected:
    void KickBack() override;
    void RecalculateCrosshairAccuracy() override;
};
