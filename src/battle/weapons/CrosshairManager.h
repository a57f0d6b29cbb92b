#pragma once
// The crosshairs of the battle screen by kind: the default one while no scope is up and one current
// kind; the aim test that colours them, the reload indicator, and the shots, hits, recoil, hold
// breath and cool-downs forwarded to the current crosshair.
#include <map>

#include "battle/weapons/Crosshair.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class AIPlayerBase;
class Crosshair_Snipe;
class HWeapon;
class ReloadIndicator;

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

class CrosshairManager : public engine::Behaviour {
public:
    // Every crosshair among the children, shown or not, under its kind; all hidden but the default.
    void Awake() override;
    // None when the kind is absent.
    Crosshair* GetCrosshair(CrosshairType type) const;

    // --- which crosshair shows ---
    // False opens the scope (the current crosshair shows), true closes it; nothing while reloading.
    void SetDefaultCrossfireEnable(bool isDefaultEnable);
    void ShowUseItemCrosshair(CrosshairType type);
    // The scope overlay becomes current, not shown yet; the reload indicator follows the weapon.
    void ChangeWeaponCrosshair(HWeapon* weapon, bool isDefaultEnable);
    void HideAllCrosshairs();
    void HideFalcrestCrosshair();

    // --- reload indicator ---
    void ShowReloadIndicator(HWeapon* weapon);
    void HideReloadIndicator();

    // --- forwarded to the current crosshair ---
    void DrawCrosshair(float accuracy);
    void OnFireAmmo();
    void ShowFlacrestRecoil();
    void OnHitTarget();
    void ShowBx();
    void QuitBx();
    void ShowCoolDown(float cdTime);
    void StopCoolDown();
    void Destroy() { isDestroy = true; }

    // Every aimCheckInterval of game time: what the player aims at, and the crosshairs' colour.
    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<Crosshair_Snipe> CS;  // the scope overlay
    engine::Ref<engine::Animator> _animator;  // plays the hit marker
    std::map<CrosshairType, engine::Ref<Crosshair>> map;
    engine::Ref<Crosshair> currCrosshair;
    engine::Ref<Crosshair> defaultCrosshair;
    engine::Ref<ReloadIndicator> reloadIndicator;
    float aimCheckInterval = 0.2f;  // seconds of game time between aim tests
    float checkTime = 0;            // seconds of game time since the last aim test
    engine::Ref<AIPlayerBase> player;  // the local player's agent, taken at the first test
    bool isDestroy = false;
    bool lastOnTarget = false;  // the aim colour last traced
    engine::Ref<engine::SceneObject> CanKaoDian, dian;  // the first follows the second at each test

private:
    void AimTest();
    bool IsReloadShowing() const;
    // Waits for a current crosshair, then gives it the shot or the recoil.
    engine::Routine WaitForCrosshair(bool recoil);
};
