#pragma once
// The scoped rifle: the gun layer plus the scope's breathing sway while the player aims (phase
// lengths and speed from the heart-rate row), the laser sight of enemy marksmen and the glint of an
// enemy scope.
#include <vector>

#include "battle/weapons/HWeaponBase.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Types.h"

class Laser;

namespace engine {
class LensFlare;
}

// The scope settings of a rifle; only the volume reaches anything (the close-scope sound).
struct SnipeScopeInfo {
    float closeScopeModifier = 0.5f;
    float waggleRadius = 0.5f;
    float waggleSpeed = 0.17f;
    float changeWaggleDirInterval = 5;
    float scopeSoundVolume = 1;
};

class Weapon_Snipe : public HWeaponBase {
public:
    // --- overrides ---
    void InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail) override;
    bool Reload() override;
    void SetLaserRayAimPoint(const engine::Vector3& aimPoint) override { botLaserRayAimPoint = aimPoint; }

    // --- heart rate and the adrenaline state ---
    // The heart model's row; ignored while the adrenaline state runs.
    void HbResretWaggle(const Wexlo::PulseEffect& _pulseeffect);
    // The same, also during the adrenaline state.
    void BtResretWaggle(const Wexlo::PulseEffect& _pulseeffect);
    // Scales the reload time left, unless the owner's master weapon is reloading.
    void HbResertReloadTime(float a);

    // --- laser sight ---
    void setLaserRayVisible(bool bVisible);

    // --- the sway ---
    void OnUpdateWeaponWhenPlayerHold();
    void UpdateAimPoint();

    void Serialize(engine::Fields& f) override;

    // --- template fields ---
    std::string openScopeSound, closeScopeSound;
    engine::Ref<Laser> laser;  // none on most rifles
    engine::Ref<engine::LensFlare> mLenFlare;
    float mLenFlareBrightClose = 0.2f, mLenFlareBrightOpen = 1;
    bool canwaggle = true;

    // --- state ---
    SnipeScopeInfo scopeInfo;
    engine::Vector3 botLaserRayAimPoint{0, 0, 0};  // zero: along the muzzle
    bool isPlayerStand = false;
    Wexlo::PulseEffect pulseeffect;
    std::vector<float> breathTimes;  // seconds of the four breath phases
    int BreathPhase = 0;             // the next phase, 0..3
    float dearingTime = 0;           // seconds of the running phase
    float lastChangeWaggleDirTime = 0;  // real time the phase began; -1 after a reset
    engine::Vector2 curWaggleDirection{0, 0};
    engine::Vector2 totalwaggleDelta{0, 0};
    float k1 = 0, k2 = 0, k3 = 0;    // vertical amplitude, horizontal ratio, skew
    float DeltaX = 0, DeltaY = 0;
    float CameraMoveExponential = 0;

protected:
    void OnUpdateWeapon() override;
    void OnEquipWeapon() override;
    void OnPutdownWeapon() override;

private:
    void SetBreathTimes(const Wexlo::PulseEffect& row);
    void UpdateSway();
    void UpdateLaser();
    void UpdateGlint();
    void ResetSway();
    float SkewingK() const;
    int traceBreathPhase = -1;  // the phase last traced
};
