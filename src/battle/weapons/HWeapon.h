#pragma once
// The weapon of every actor in battle: its numbers from configuration or the owned weapon, the
// fire cycle run after every other update, ammunition and reloads, the fire events, the aim
// points bot aimers ask for, and the resolution of each shot ray into hits and damage.
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/PawnTypes.h"
#include "battle/weapons/WeaponAttackInfo.h"
#include "battle/weapons/feedback/WeaponEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/physics/Physics.h"

class ActorData;
class Aimer;
class Pawn;
class PVEWeaponManager;
class WeaponData;

namespace engine {
class Collider;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Wexlo {
class AIAgent;
class WeaponInfo;
}  // namespace Wexlo

// Special rounds a weapon may be loaded with.
enum class WeaponBulletType { None = 0, NotReduceAmmo = 1, ArmorPiercing = 2, ArmorBursting = 3 };

// The weapon events on the bus; the event name is the value's name.
enum class EventKeys { OnAttackStart = 0, OnAttackStop = 1 };
const char* EventKeyName(EventKeys key);

class HWeapon : public engine::Behaviour {
public:
    HWeapon();
    ~HWeapon() override;

    // --- set-up, in this order (the weapon holder calls them) ---
    virtual void Init(Pawn* owner, PVEWeaponManager* manager);
    // `level` has no effect; `detail` is the player's owned weapon, none for every other actor.
    virtual void InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail);
    void SetOwner(Pawn* owner);
    void SetBotWeaponParam(float damage, int hitPercent);

    // --- commands from the owner's agent and the controls ---
    bool StartFire();
    void StopFire(bool wantFire);
    virtual bool Reload();
    void FastReload();
    void ResetReloadTime();
    virtual void SetAmmo(int value);
    virtual void SetFireRate(float value);
    virtual void SetWeaponDamage(float value);
    virtual void SetReloadSpeedFactor(float reloadSpeedFactor);
    virtual void SetSwitchSpeedFactor(float switchWeaponFactor);
    virtual void SetBotHitPercent(int newHitPercent);
    virtual void SetTarget(engine::SceneObject* target);
    virtual void SetLaserRayAimPoint(const engine::Vector3& /*aimPoint*/) {}
    virtual void SetBotAimPoint(const engine::Vector3& aimPoint) { _botAimPoint = aimPoint; }
    virtual engine::Vector3 GetBotAimPoint() const { return _botAimPoint; }
    void SetAimState(bool isaim);
    void SkmDisappear();
    void SkmShow();
    void ChangeshowMoveState(bool b) { _CanShowMove = b; }
    virtual void RecoveyReload();
    virtual bool IsSnipeGun() const;
    bool IsBotHandle() const;
    float GetAimDistace() const;
    virtual void StartAttack() {}

    // --- aim points for the bot aimers ---
    virtual engine::Vector3 GetPointOnTartgetPawn();
    virtual engine::Vector3 GetBotAimPosition();
    // Walks the shots from short of the target onto it; false once the sweep is done.
    virtual bool GetBotSweepPosition(engine::Vector3& realPos);
    // The pawn under the aim ray (1000 units), or none.
    Pawn* GetCurAimed(int layerMask);
    Pawn* GetCurAimed() { return GetCurAimed(_layermask); }

    // --- hits (also the contact trigger and the final kill) ---
    virtual float GetHurtInfo(float distance, Wexlo::BodyType bodyType, bool isCrit) const;
    float GetHurtScale(Wexlo::BodyType bodyType, bool isCrit) const;
    bool IsCritShot() const;
    virtual void TriggerEnter(engine::Collider* rst);
    virtual void GenerateBulletFlyAnimationEffect(const engine::Vector3& targetPos, std::function<void()> endFuction);
    virtual void OnHitBunker(const engine::RaycastHit& hit, bool isCrit);

    // --- the engine's callbacks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override {}
    void OnDestroy() override;
    void LateUpdate() override;
    // A collider touching the weapon's own trigger is a contact hit.
    void OnTriggerEnter(engine::Collider* other) override { TriggerEnter(other); }
    void Serialize(engine::Fields& f) override;

    // --- read-only properties ---
    float WeaponManagerDamage() const { return _damage; }
    const std::shared_ptr<WeaponData>& Detail() const { return _detail; }
    const Wexlo::WeaponInfo* WeaponInfo() const { return _weaponInfo; }
    float FireDelay() const { return _fireDelay; }
    bool IsFiring() const { return _isFiring; }
    bool IsReloading() const { return _isReloading; }
    const engine::Vector3& HitPoint() const { return _hitPoint; }
    bool CanShowMove() const { return _CanShowMove; }
    bool IsAiming() const { return _isAiming; }
    float CurrReloadTime() const { return _currReloadTime; }
    float MaxFov() const { return _maxFov; }
    const engine::Vector3& CurrentAimingPoint() const { return currentAimingPoint; }
    int CurrAmmo() const { return _currAmmo; }
    int CurrAmmoTotal() const { return _currAmmoTotal; }
    Aimer* GetAimer() const { return _aimer.get(); }
    Pawn* Owner() const { return _owner.get(); }
    int Layermask() const { return _layermask; }
    const engine::Vector3& Origin() const { return origin; }
    void Origin(const engine::Vector3& v) { origin = v; }
    const engine::Vector3& Direction() const { return direction; }
    void Direction(const engine::Vector3& v) { direction = v; }
    int Type() const { return type; }
    void Type(int t) { type = t; }

    // --- fields the object template supplies ---
    engine::Ref<engine::SceneObject> _port;  // the muzzle
    engine::Ref<engine::SceneObject> _clip;  // ejection point of the shells
    std::string PlayerAnimator;            // controller the player's character uses with this weapon
    int type = 0;                          // 1: never runs the per-frame cycle
    WeaponAttackInfo _attackInfo;
    WeaponEffect _weaponEffect;  // "_weaponEffect": tracers and the final-kill bullet camera
    float crosshairStroke = 40;
    float armorpiercingDamge = 1;

    // --- numbers (OnWeaponUpgrade and the setters) ---
    float _damage = 20;
    float _BotWeapondamage = 20;
    float _fireRate = 10, _fireDelay = 10;  // seconds between shots
    float _fireRange = 100;
    float _reloadTime = 0.5f, _dftReloadTime = 0.5f;  // seconds
    float _critProbablity = 0;
    int _ammoPerCharge = 50;
    int _ammoTotalCharge = 50;
    int _bullPerShot = 1;
    float _maxFov = 0;
    int _type = 1;  // WeaponType
    float _fireStateDuration = 0.3f;  // seconds after a shot before a reload may start
    int _hitPercent = 0;
    float _equipTime = 0.5f;  // seconds

    // --- state ---
    int _currAmmo = 0;
    int _currAmmoTotal = 0;  // the reserve shown; reloads do not draw from it
    bool _isFiring = false, _isWantFire = false, _isReloading = false, _isFireStateChange = false;
    bool _isAiming = false;
    bool _CanShowMove = false;  // the move-on prompt is up: no shots, no bolt
    float _currReloadTime = 0;  // seconds left, real time
    float _lastShootTime = 0;   // on the owner's fire clock
    bool _isPlayShellSound = true;
    bool _ReloadInterrupt = false;
    bool _isInit = false;
    float _BoltTime = 0;  // real time the bolt started
    bool isPre = false;   // the fire button shows the pause between shots
    std::shared_ptr<ActorData> _actordata;  // the weapon's own record: its heart-rate pairs

    // --- bot aiming ---
    engine::Vector3 _botAimPoint{0, 0, 0};  // zero: none
    int totalCount = 10;                    // shots of a sweep
    int sweepCount = 0;

    // --- hit bookkeeping and special bullets ---
    std::vector<engine::Ref<Pawn>> HitTargetlist;  // pawns this shot already damaged
    engine::Vector3 _hitPoint{0, 0, 0};
    engine::Ref<Pawn> finalpawn;
    engine::Ref<engine::Collider> CloseCollider;
    engine::Vector3 currentAimingPoint{0, 0, 0};
    engine::Ref<engine::Behaviour> CurrentAimingPart;  // a Wexlo::HitTriggerAgent
    engine::Vector3 origin{0, 0, 0}, direction{0, 0, 0};
    ::WeaponBulletType _WeaponBulletType = ::WeaponBulletType::None;
    int BulletSkillID = 0;
    bool _NotReduceAmmo = false;  // the ammunition box runs: shots spend nothing
    float armorburstingradius = 0;
    float armorburstingDamge = 1;

protected:
    // --- the cycle's steps, in slot order ---
    virtual void TryToShotTheTarget();
    virtual void OnFireStateChange();
    virtual void OnChecktHit(bool isCrit);
    virtual void OnRayCastHit(const engine::Vector3& origin, const engine::Vector3& direction, bool isCrit);
    virtual void OnEquipWeapon();
    virtual void OnPutdownWeapon();
    virtual void OnUpdateWeapon();
    virtual bool OnPreFire();
    virtual void OnPostFire();
    virtual void OnHit(const engine::RaycastHit& rst, const engine::Vector3& origin,
                       const engine::Vector3& direction, bool isCrit);
    virtual void OnCloseHit(engine::Collider* rst, const engine::Vector3& origin, const engine::Vector3& direction,
                            bool isCrit);
    virtual void OnHitPawn(const engine::RaycastHit& hit, const engine::Vector3& direction, bool isCrit);
    virtual void OnHitClosePawn(engine::Collider* hit, const engine::Vector3& direction, bool isCrit);
    virtual void OnMiss(const engine::RaycastHit& rst, const engine::Vector3& direction);
    virtual void OnReload();
    virtual void OnWeaponUpgrade();

    // --- helpers the gun layer shares ---
    Wexlo::AIAgent* OwnerAgent() const;
    bool IsLocalPlayer() const;
    void ArmourMarker(engine::SceneObject* part);
    // The player's character (agent AIPlayer) fires on real time, everyone else on game time.
    bool FiresOnRealTime() const;
    float FireClockNow() const;
    void OnFireEffect(bool on);
    void PlayShootSound();
    // One enemy shot in five that misses the player whizzes past it.
    void WhizzNearThePlayer();
    void GenerateBulletFlyEffect(const engine::Vector3& targetPos);
    // The muzzle `port`, or the weapon itself without one.
    engine::Vector3 MuzzlePosition() const;
    void PlayEffectWhenHit(const engine::RaycastHit& hit);
    bool ShowMeshes(bool on);
    // Damage a pawn takes from a hit on it without a zone (cover-like objects).
    void HitZonelessPawn(Pawn* pawn, engine::SceneObject* part, engine::Transform* hitTr, float hurtDistance,
                         const engine::Vector3& point, const engine::Vector3& direction, bool isCrit, bool plainOnPing);
    // The stray-bullet rules for a shot that met only a solid surface.
    void OnStrayBullet(const engine::Vector3& point);
    // The heart-rate model's reactions to a zone hit (by or on the player).
    void HeartReactionsOfZoneHit(Pawn& victim, Wexlo::BodyType zone);

    engine::Ref<Pawn> _owner;
    engine::Ref<PVEWeaponManager> _weaponManager;
    std::unique_ptr<Aimer> _aimer;
    int _layermask = 0;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<Pawn> _targetPawn;
    std::shared_ptr<WeaponData> _detail;
    const Wexlo::WeaponInfo* _weaponInfo = nullptr;
    std::vector<engine::Ref<engine::Renderer>> skm, mr;  // skinned and plain meshes of the weapon
};
