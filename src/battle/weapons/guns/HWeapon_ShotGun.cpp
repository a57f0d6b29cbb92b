/*
 * Fires one shot as several pellets and works out their spread and the camera kick.
 * TryToShotTheTarget sets the order: the OnPreFire gate, the shot's sound and shell effect, one
 * hit check per pellet, then accuracy and recoil. OnRayCastHit deals with a single ray and may
 * bend its direction before tracing it.
 */
#include "battle/weapons/guns/HWeapon_ShotGun.h"

#include <algorithm>

#include "armory/WeaponData.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/ui/Slider.h"

namespace {
const bool registered_HWeapon_ShotGun =
    engine::ComponentRegistry::Register<HWeapon_ShotGun>("HWeapon_ShotGun");
constexpr float kDefaultSpread = 0.1475f;
}  // namespace

void HWeapon_ShotGun::TryToShotTheTarget() {
    if (!OnPreFire()) return;
    const bool local = IsLocalPlayer();
    if (BtManager* bt = BtManager::Instance(); bt && local) bt->ReduceBtBullet();
    HitTargetlist.clear();
    OnFireStateChange();
    _isPlayShellSound = false;
    PlayShootSound();
    if (local) {
        BattleControl* controls = BattleControl::Instance();
        if (controls && controls->FalcrestSlider) controls->FalcrestSlider->setEnabled(false);
        OnFireEffect(true);
    }
    // IsCritShot is asked again for each pellet, so pellets of one shot can differ.
    for (int i = 0; i < _bullPerShot; ++i) OnChecktHit(IsCritShot());
    // Raised before KickBack, which reads it, so this shot counts towards its own kick.
    ++_shotsFired;
    RefreshCurAccuracyByShotsFired(true);
    KickBack();
    OnPostFire();
}

void HWeapon_ShotGun::RefreshCurAccuracyByShotsFired(bool calculateCrosshair) {
    if (calculateCrosshair) _inAccuracy = _crossAndKickInfo.accu_max;
}

void HWeapon_ShotGun::KickBack() {
    auto* camera = PVECameraController::Instance();
    if (!IsLocalPlayer() || !camera) return;
    const CrossAndKickInfo& k = _crossAndKickInfo;
    engine::Vector3 p = camera->WeaponPunchAngle();
    // Upward kick is negative and capped at -up_max: from -1, with up_base 2, up_modifier 0.5 and
    // 3 shots fired, the sum is -4.5, which an up_max of 4 limits to -4.
    p.x = std::max(p.x - (k.up_base + k.up_modifier * _shotsFired), -k.up_max);
    camera->WeaponPunchAngle(p);
}

float HWeapon_ShotGun::PelletSpread() const {
    const int divisor = _crossAndKickInfo.accu_divisor;
    // A divisor of 40 gives 0.25; zero, or a shooter other than the local player, gives the
    // default.
    return IsLocalPlayer() && divisor != 0 ? 10.0f / divisor : kDefaultSpread;
}

void HWeapon_ShotGun::OnRayCastHit(const engine::Vector3& o, const engine::Vector3& d, bool isCrit) {
    engine::Vector3 dir = d;
    const WeaponData* owned = _detail.get();
    // All three conditions must hold for the ray to spread; otherwise it keeps the direction it
    // was given.
    if (owned && owned->_BulletType() == static_cast<int>(BulletType::Bomb) && _weaponInfo &&
        _weaponInfo->type == 5)
        dir = CalculateFireDirectionOffset(engine::Normalize(d), PelletSpread());
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(o, dir, hit, 1000, _layermask)) {
        OnHit(hit, o, dir, isCrit);
        PlayEffectWhenHit(hit);
    } else {
        OnMiss(hit, 5.0f * dir);
    }
}
