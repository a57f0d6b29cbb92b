/*
 * Adds the gun behaviour shared by weapons that fire shot rays: bullet configuration, recoil,
 * spread, crosshair recovery, the bolt cycle and the final-kill bullet camera. TryToShotTheTarget
 * runs a shot, OnRayCastHit resolves a ray into hits or a miss, and KickBack then pushes the
 * camera. Between shots OnUpdateWeapon lets the crosshair, the shot count and the camera settle
 * again. Those steps share _shotsFired, _inAccuracy and offSetCount, and they matter for the local
 * player only. InitWeaponData must have loaded the bullet row before its kick and crosshair
 * figures apply.
 */
#include "battle/weapons/HWeaponBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "resources/PoolUtils.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_HWeaponBase = engine::ComponentRegistry::Register<HWeaponBase>("HWeaponBase");

// Real time, so that recoil, shot decay and the bolt do not slow down with the game clock.
float Now_HWeaponBase() {
    return engine::Time::realtimeSinceStartup();
}

// The bolt rifle locks the zoom between a shot and the end of its bolt cycle.
void EnableZoomSlider(bool on) {
    BattleControl* controls = BattleControl::Instance();
    if (controls && controls->FalcrestSlider) controls->FalcrestSlider->setEnabled(on);
}
}  // namespace

void HWeaponBase::Serialize(engine::Fields& f) {
    HWeapon::Serialize(f);
    f.Field("randomRange", _randomRange);
    f.Field("StartRandomNum", _StartRandomNum);
    f.Ref("WeaponAniator", _WeaponAniator);
}

// --- set-up ---

void HWeaponBase::Awake() {
    HWeapon::Awake();
    auto handler = engine::Handler::Of(this, &HWeaponBase::FireEnd);
    // Removing the handler first keeps a repeated Awake from registering it twice, which would run
    // FireEnd twice per release.
    EventDispatcher::UnRegEvent(UIEventKeyDef::BattleControlFireBtnUp, handler);
    EventDispatcher::RegEvent(UIEventKeyDef::BattleControlFireBtnUp, handler);
}

void HWeaponBase::OnDestroy() {
    HWeapon::OnDestroy();
    // Clearing this also ends a WaitForCrosshair still waiting, since its loop and the check after
    // it both test _uiManager.
    _uiManager = nullptr;
    EventDispatcher::UnRegEvent(UIEventKeyDef::BattleControlFireBtnUp, engine::Handler::Of(this, &HWeaponBase::FireEnd));
}

void HWeaponBase::Init(Pawn* owner, PVEWeaponManager* manager) {
    HWeapon::Init(owner, manager);
    // Accuracy is clamped to 0..1, so -1 matches no real value and the first DrawCrosshair is sure
    // to draw.
    _lastInAccuracy = -1;
    _shotsFired = 0;
    _inAccuracy = 0;
    if (dynamic_cast<AIPlayerBase*>(OwnerAgent())) _uiManager = PVEUIManager::Instance();
    offSetCount = _crossAndKickInfo.up_max / 10;
}

void HWeaponBase::InitWeaponData(const Wexlo::WeaponInfo* info, int /*level*/, std::shared_ptr<WeaponData> detail) {
    HWeapon::InitWeaponData(info, 0, std::move(detail));
    if (info) {
        // The row id is the weapon id times 100 plus 1: weapon 12 reads row 1201. Without a row
        // the crosshair, kick and attack figures keep the values they had.
        _bulletInfo = Wexlo::DAO<Wexlo::WeaponBulletInfo>::GetInfoWithCondition(
            "WeaponBulletInfo", Options{std::string("id"), info->id * 100 + 1});
        if (_bulletInfo) {
            _decreaseShotsFiredDelay = _bulletInfo->fCrosshairResetTime;
            _crossAndKickInfo.Init(*_bulletInfo);
            _attackInfo.InitWithWeaponBulletInfo(*_bulletInfo);
        }
    }
    InitCameraPunchFactor();
}

// The spring and shake factors live in the camera, not in the weapon, so they are sent again at
// set-up, on equipping and on each Reload call, whether or not the reload starts.
void HWeaponBase::InitCameraPunchFactor() {
    auto* camera = PVECameraController::Instance();
    if (!IsLocalPlayer() || !camera) return;
    camera->SetPunchStringFactor(_crossAndKickInfo.PUNCH_DAMPING, _crossAndKickInfo.PUNCH_SPRING_CONSTANT);
    camera->SetPunchShakeFactor(_crossAndKickInfo.cameraShakeFactor);
}

void HWeaponBase::OnEquipWeapon() {
    HWeapon::OnEquipWeapon();
    _decreaseShotsFired = Now_HWeaponBase();
    _shotsFired = 0;
    if (IsLocalPlayer()) InitCameraPunchFactor();
}

// Releasing the fire button drops the recoil range back to a tenth of up_max, from where KickBack
// doubles it again. With up_max 10 the range starts at 1 and goes 2, 4, 8, 16, then stays there.
MaybeOptions HWeaponBase::FireEnd(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    offSetCount = _crossAndKickInfo.up_max / 10;
    return std::nullopt;
}

float HWeaponBase::GetHurtInfo(float distance, Wexlo::BodyType bodyType, bool isCrit) const {
    return _attackInfo.GetHurtInfo(distance, bodyType, isCrit);
}

// --- the shot ---

void HWeaponBase::TryToShotTheTarget() {
    // A refused shot must leave here, before it costs a bullet-time round, changes the agent's
    // state or counts towards the spread.
    if (!OnPreFire()) return;
    bool local = IsLocalPlayer();
    if (BtManager* bt = BtManager::Instance(); bt && local) bt->ReduceBtBullet();
    // Cleared once per shot and not per ray, so that all pellets of one shot share the list of
    // pawns already damaged.
    HitTargetlist.clear();
    OnFireStateChange();
    _isPlayShellSound = false;
    PlayShootSound();
    Wexlo::AIAgent* agent = OwnerAgent();
    if (agent && (agent->_groupId == Wexlo::GROUP_ID::FriendlyForces || agent->_groupId == Wexlo::GROUP_ID::Enemy))
        agent->StateMech().SetNextState(AI_STATE::Firing, true);
    if (local && _fireRate > 3) OnFireEffect(true);
    // The critical roll is made anew for each pellet, so one shot can mix critical and plain hits.
    for (int i = 0; i < _bullPerShot; ++i) OnChecktHit(IsCritShot());
    if (local)
        if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->PlayerShootCDShow();
    // BoltCycle gives the zoom back, either when the bolt is done or when a reload, an empty
    // magazine or bullet time cuts in.
    if (local && _weaponInfo && _weaponInfo->isbolt == 1) EnableZoomSlider(false);
    ++_shotsFired;
    // With _StartRandomNum at 3 the first three shots leave the accuracy alone and the fourth is
    // the first to refresh it.
    if (_StartRandomNum < _shotsFired) RefreshCurAccuracyByShotsFired(true);
    OnPostFire();
}

void HWeaponBase::OnRayCastHit(const engine::Vector3& o, const engine::Vector3& d, bool isCrit) {
    if (IsLocalPlayer()) TaskManager::Instance().OnMultipleKill(nullptr);
    engine::RaycastHit hit;
    // This first ray decides between hit and miss for every kind of round; the special rounds then
    // cast again with their own reach and layers.
    if (engine::Physics::Raycast(o, d, hit, 1000, _layermask)) {
        using B = ::WeaponBulletType;
        const int allButIgnored = engine::Physics::DefaultRaycastLayers;
        switch (_WeaponBulletType) {
            case B::None: OnHit(hit, o, d, isCrit); break;
            // The second cast starts half a unit ahead of the origin and reaches 100 units from
            // there, while OnHit still gets the true origin.
            case B::ArmorPiercing:
                // Registration order, as the cast gives them: the first pawn met is not always the nearest.
                for (const auto& h : engine::Physics::RaycastAll(o + 0.5f * engine::Normalize(d), d, 100, allButIgnored))
                    OnHit(h, o, d, isCrit);
                break;
            // Sweeps a sphere from the point of impact onward along the shot, without a distance
            // limit. Surfaces without a hit zone are dropped, and each pawn counts once, with the
            // first of its zones in the order returned: head, chest and arm of one pawn give a
            // single OnHit. The victims are gathered before any damage is dealt, so a hit cannot
            // change who is chosen.
            case B::ArmorBursting: {
                std::vector<engine::RaycastHit> counted;
                std::vector<Pawn*> met;
                for (const auto& h : engine::Physics::SphereCastAll(hit.point, armorburstingradius, d,
                                                                    std::numeric_limits<float>::infinity(),
                                                                    allButIgnored)) {
                    auto* zone = h.gameObject()->GetComponent<Wexlo::HitTriggerAgent>();
                    Pawn* owner = zone ? zone->GetOwnerPawn() : nullptr;
                    if (!zone || std::find(met.begin(), met.end(), owner) != met.end()) continue;
                    met.push_back(owner);
                    counted.push_back(h);
                }
                for (const auto& h : counted) OnHit(h, o, d, isCrit);
                break;
            }
            case B::NotReduceAmmo: break;
        }
        // Plays once per ray, at the first ray's contact, however many pawns a special round
        // struck.
        PlayEffectWhenHit(hit);
    } else {
        OnMiss(hit, 5.0f * d);
    }
    KickBack();
}

// --- recoil ---

float HWeaponBase::CameraFov() const {
    // Gives 0 without a camera.
    auto* camera = PVECameraController::Instance();
    engine::Camera* core = camera ? camera->Core() : nullptr;
    return core ? core->fieldOfView : 0;
}

// Lets the camera angle change at most once per 0.077 seconds. With shots 0.05 seconds apart, the
// one at 0 passes, the one at 0.05 is refused and the one at 0.10 passes. A refused call does not
// restart the wait.
bool HWeaponBase::CouldSetPunchAngle() {
    float now = Now_HWeaponBase();
    if (now - _lastSetPunchTime < 0.077f) return false;
    _lastSetPunchTime = now;
    return true;
}

// Runs once per ray, hit or miss. The upward kick scales with the field of view and the sideways
// one with its square, so zooming from 60 to 30 halves the first and quarters the second. Both
// limits scale with the field of view too.
void HWeaponBase::KickBack() {
    auto* camera = PVECameraController::Instance();
    if (!IsLocalPlayer() || !camera) return;
    const CrossAndKickInfo& k = _crossAndKickInfo;
    if (offSetCount < k.up_max) offSetCount *= 2;
    float fov = CameraFov();
    float up = engine::Random::Range(0.0f, offSetCount) * k.up_base * fov;
    float side = k.lateral_base * CameraFov() * CameraFov();
    engine::Vector3 p = camera->WeaponPunchAngle();
    // Up is negative x, hence the subtraction and the negative limit.
    float x = std::max(p.x - up, -k.up_max * CameraFov());
    float y = _direction == 1 ? std::min(p.y + side, k.lateral_max * CameraFov())
                              : std::max(p.y - side, -k.lateral_max * CameraFov());
    // A draw of 0 swaps the side between 1 and 0, so a larger direction_change makes longer runs
    // to one side.
    if (engine::Random::Range(0, static_cast<int>(k.direction_change) + 1) == 0) _direction = 1 - _direction;
    // The time check comes last because passing it starts a new wait. The recoil range and the
    // side have already moved on even when the angle is not written.
    if (CouldSetPunchAngle()) camera->WeaponPunchAngle(engine::Vector3(x, y, p.z));
}

// Adds two random draws per axis, which favours the middle. For the player each axis reaches twice
// _randomRange; for others a point outside the unit circle, such as (0.8, 0.8), is drawn again.
// The offset lies across `dir`, which should have unit length: a spread of 0.05 then turns another
// actor's shot by at most about 2.9 degrees.
engine::Vector3 HWeaponBase::CalculateFireDirectionOffset(const engine::Vector3& dir, float spread) {
    float x = 0, y = 0;
    if (IsLocalPlayer()) {
        float r = _randomRange;
        x = engine::Random::Range(-r, r);
        x += engine::Random::Range(-r, r);
        y = engine::Random::Range(-r, r);
        y += engine::Random::Range(-r, r);
    } else {
        do {
            x = engine::Random::Range(-0.5f, 0.5f);
            x += engine::Random::Range(-0.5f, 0.5f);
            y = engine::Random::Range(-0.5f, 0.5f);
            y += engine::Random::Range(-0.5f, 0.5f);
        } while (x * x + y * y > 1);
    }
    engine::Vector3 offset = engine::FromToRotation(engine::Vector3(0, 0, 1), dir) * engine::Vector3(x * spread, y * spread, 0);
    return engine::Normalize(dir + offset);
}

// --- crosshair and per-frame gun update ---

void HWeaponBase::RecalculateCrosshairAccuracy() {
    // Full inaccuracy fades to 0 in half a second of unscaled time.
    _inAccuracy = std::clamp(_inAccuracy - 2 * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
}

void HWeaponBase::DrawCrosshair() {
    // The exact comparison works because the clamp settles on exactly 0, after which no more
    // routines are started.
    if (_inAccuracy == _lastInAccuracy) return;
    _lastInAccuracy = _inAccuracy;
    if (_uiManager) StartCoroutine(WaitForCrosshair());
}

engine::Routine HWeaponBase::WaitForCrosshair() {
    // The crosshair routines wait for a current crosshair, however long that takes.
    auto current = [this]() -> Crosshair* {
        PVEUIManager* screen = _uiManager.get();
        CrosshairManager* crosshairs = screen ? screen->crosshairMng.get() : nullptr;
        return crosshairs ? crosshairs->currCrosshair.get() : nullptr;
    };
    while (_uiManager && !current()) co_await engine::NextFrame();
    PVEUIManager* screen = _uiManager.get();
    if (!screen) co_return;
    // Reads the accuracy as it is now, not as it was when the routine began to wait.
    screen->RefreshCrosshair(_inAccuracy);
    if (Crosshair* crosshair = current()) crosshair->SetCrosshairDistance(crosshairStroke);
}

// Takes off at most one shot per call and per 0.0225 seconds. Despite its name,
// _decreaseShotsFired is the time from which the next one may go. At 30 frames a second each frame
// removes one, so 15 shots need about half a second.
void HWeaponBase::ItemPostFrame() {
    if (!_isFiring) RefreshCurAccuracyByShotsFired(false);
    if (_shotsFired >= 1 && Now_HWeaponBase() > _decreaseShotsFired) {
        _decreaseShotsFired = Now_HWeaponBase() + 0.0225f;
        --_shotsFired;
    }
}

void HWeaponBase::OnUpdateWeapon() {
    HWeapon::OnUpdateWeapon();
    if (!IsLocalPlayer()) return;
    RecalculateCrosshairAccuracy();
    DrawCrosshair();
    if (_isFiring != _isLastFiring) {
        _isLastFiring = _isFiring;
        if (!_isFiring) {
            // The cap bounds the recovery: after a burst of 40 shots only 15 have to be worked
            // off, once the configured delay has passed.
            _shotsFired = std::min(_shotsFired, 15);
            _decreaseShotsFired = Now_HWeaponBase() + _decreaseShotsFiredDelay;
        }
    }
    // _lastShootTime is on the owner's fire clock, so it must be compared with that same clock.
    // Recovery waits until the pause between shots is over.
    if (FiresOnRealTime()) {
        isPre = !(Now_HWeaponBase() > _lastShootTime + _fireDelay);
        if (!isPre) ItemPostFrame();
    } else if (engine::Time::time() > _lastShootTime + _fireDelay) {
        ItemPostFrame();
    }
    if (auto* camera = PVECameraController::Instance()) camera->RecoverPunchAngle();
    if (_weaponInfo && _weaponInfo->isbolt == 1) BoltCycle();
}

void HWeaponBase::BoltCycle() {
    // The last round of a magazine therefore gets no bolt motion, as the reload follows instead.
    if (_isReloading || _currAmmo <= 0 || BtManager::IsInBt()) {
        EnableZoomSlider(true);
        return;
    }
    Wexlo::AIAgent* agent = OwnerAgent();
    if (!dynamic_cast<AIPlayer*>(agent)) return;
    const float d = _fireDelay, now = Now_HWeaponBase();
    if (now - _lastShootTime < 0.3f * d) {
        isStart = true;
    } else if (isStart) {
        ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
        if (!local) return;
        Wexlo::AIAgent* localAgent = local->AIAgent();
        PVEWeaponManager* wm = localAgent ? localAgent->_weaponManager.get() : nullptr;
        HWeapon* master = wm ? wm->MasterWeapon() : nullptr;
        // While the move-on prompt is up this shot's bolt is dropped for good; the next shot sets
        // isStart again.
        if (master && master->CanShowMove()) {
            isStart = false;
            return;
        }
        agent->OnBoltStart(this);
        isStart = false;
        _BoltTime = now;
        isEnd = true;
    } else if (isEnd) {
        if (BattleControl* controls = BattleControl::Instance()) controls->PlayerReloadHideBtn(false);
        if (now - _BoltTime > 0.7f * d) {
            // The end of the bolt is reported through the same agent call as the end of a reload.
            if (!_isReloading) agent->OnReloadOver(this);
            EnableZoomSlider(true);
            isEnd = false;
        }
    }
}

// --- reload ---

bool HWeaponBase::Reload() {
    bool started = HWeapon::Reload();
    if (!IsLocalPlayer()) return started;
    InitCameraPunchFactor();
    if (started) {
        if (engine::Animator* animator = _WeaponAniator.get()) {
            // Fits the animation to the reload time: 3.3 seconds plays at normal speed, 1.65 at
            // double.
            animator->setSpeed(3.3f / _reloadTime);
            animator->CrossFadeInFixedTime("Base.reload", 0.1f);
        }
        // The count is zeroed before the refresh, so that the accuracy is not worked out from the
        // old burst.
        _shotsFired = 0;
        RefreshCurAccuracyByShotsFired(false);
        if (auto* camera = PVECameraController::Instance()) camera->WeaponPunchAngle(engine::Vector3(0));
    }
    return started;
}

// --- the final kill ---

void HWeaponBase::GenerateBulletFlyAnimationEffect(const engine::Vector3& targetPos,
                                                   std::function<void()> endFuction) {
    // The base gets a copy of the callback, because it is still needed below.
    HWeapon::GenerateBulletFlyAnimationEffect(targetPos, endFuction);
    const std::string& path = _weaponEffect._BulletEffctAniamtion;
    const engine::Vector3 muzzle = MuzzlePosition();
    engine::SceneObject* rig =
        path.empty() ? nullptr
                     : PoolUtils::Spawn(path, muzzle,
                                        engine::FromToRotation(engine::Vector3(0, 0, 1), targetPos - muzzle),
                                        EPoolType::Effect);
    auto* camera = rig ? rig->GetComponent<BulletFlyEffect>() : nullptr;
    if (!camera) {
        // Without a bullet camera there is no flight to wait for: the stage ends at once.
        if (!path.empty()) engine::Log::Error("bullet camera " + path + " has no BulletFlyEffect");
        if (rig) PoolUtils::Despawn(rig, EPoolType::Effect);
        // The callback has to run on this path as well, or whoever waits for the flight would
        // never go on.
        if (endFuction) endFuction();
        return;
    }
    // The owner is hidden only once the bullet camera is certain, so the early exit leaves it in
    // view.
    if (Pawn* owner = _owner.get()) owner->gameObject()->SetActive(false);
    camera->SetFlyTrace(muzzle, targetPos, std::move(endFuction), finalpawn.get());
}
