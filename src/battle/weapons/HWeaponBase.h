#pragma once
// The gun layer over the base weapon: its bullet row, pellets per shot, the player's camera kick
// and crosshair spread, pellet offsets and the bolt-action cycle of bolt rifles.
#include "battle/weapons/CrossAndKickInfo.h"
#include "battle/weapons/HWeapon.h"
#include <optional>

#include "core/Options.h"
#include "engine/core/Routine.h"
#include "data/records/WeaponRecords.h"

class PVEUIManager;
class PVECameraController;

namespace engine {
class Animator;
}

class HWeaponBase : public HWeapon {
public:
    // --- overrides of the base weapon ---
    float GetHurtInfo(float distance, Wexlo::BodyType bodyType, bool isCrit) const override;
    void Init(Pawn* owner, PVEWeaponManager* manager) override;
    void InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail) override;
    bool Reload() override;
    // The final kill: after the base, the effects' bullet camera leaves the muzzle toward targetPos.
    void GenerateBulletFlyAnimationEffect(const engine::Vector3& targetPos, std::function<void()> endFuction) override;

    // --- gun operations ---
    bool IsBolting() const { return isStart || isEnd; }
    // The fire button released: the vertical kick starts small again.
    MaybeOptions FireEnd(bool hasCallBack, const MaybeOptions& options);
    void InitCameraPunchFactor();
    // At most one camera kick per 0.077 s of real time.
    bool CouldSetPunchAngle();
    void DrawCrosshair();
    // The unit direction of one pellet, offset by `spread`.
    virtual engine::Vector3 CalculateFireDirectionOffset(const engine::Vector3& direction, float spread);

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- fields ---
    CrossAndKickInfo _crossAndKickInfo;
    float _randomRange = 0.22f;  // half-width of each pellet offset draw of the player
    int _StartRandomNum = 1;     // shots after which each shot refreshes the spread
    engine::Ref<engine::Animator> _WeaponAniator;
    std::optional<Wexlo::WeaponBulletInfo> _bulletInfo;  // the loaded row, or none
    float _inAccuracy = 0;       // crosshair spread shown, 0..1
    float _lastInAccuracy = 0;   // spread last drawn; -1 after Init
    int _shotsFired = 0;         // recoil and spread counter
    bool _isLastFiring = false;
    engine::Ref<PVEUIManager> _uiManager;  // the battle screen; the player's weapons only
    float _lastSetPunchTime = 0;  // real time of the last kick written
    int _direction = 0;          // side of the next sideways kick, 1 positive
    float _decreaseShotsFired = 0;  // real time before which the counter does not decay
    float _decreaseShotsFiredDelay = 0.4f;
    float offSetCount = 0;       // top of the random vertical kick
    bool isStart = false, isEnd = false;  // the two phases of the bolt cycle

protected:
    void TryToShotTheTarget() override;
    void OnRayCastHit(const engine::Vector3& origin, const engine::Vector3& direction, bool isCrit) override;
    void OnEquipWeapon() override;
    void OnUpdateWeapon() override;
    virtual void ItemPostFrame();
    virtual void KickBack();
    virtual void RefreshCurAccuracyByShotsFired(bool /*calculateCrosshair*/) {}
    virtual void RecalculateCrosshairAccuracy();

    // The battle camera's field of view, read at each use.
    float CameraFov() const;
    void BoltCycle();
    // Draws the spread once the screen has a current crosshair.
    engine::Routine WaitForCrosshair();
};
