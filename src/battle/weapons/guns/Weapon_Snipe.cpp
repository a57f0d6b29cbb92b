/*
 * Sways the local player's view in a four-phase breathing cycle and keeps a laser and a lens flare
 * in step with the gun's owner. Each frame OnUpdateWeapon runs the gun layer first, then the sway,
 * then the laser and glint if the template has them. The sway needs the amplitudes from
 * InitWeaponData and the phase lengths from the latest heart-rate row, and hands the camera its
 * accumulated offset. The laser object is switched on through setLaserRayVisible; the frame step
 * places the beam and switches the object off once the owner is dead.
 */
#include "battle/weapons/guns/Weapon_Snipe.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/PlayerAimer.h"
#include "battle/weapons/guns/Laser.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "data/StaticValueManager.h"
#include "data/records/StageRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/LensFlare.h"

namespace {
const bool registered_Weapon_Snipe = engine::ComponentRegistry::Register<Weapon_Snipe>("Weapon_Snipe");

// Phases are timed in real time, and the drift uses the unscaled frame time to match, so slowing
// the game clock does not slow the breathing.
float Now_Weapon_Snipe() {
    return engine::Time::realtimeSinceStartup();
}

const char* PhaseName(int phase) {
    static const char* const names[] = {"rise", "top", "fall", "bottom"};
    return names[phase & 3];
}
}  // namespace

void Weapon_Snipe::Serialize(engine::Fields& f) {
    HWeaponBase::Serialize(f);
    f.Asset("openScopeSound", openScopeSound);
    f.Asset("closeScopeSound", closeScopeSound);
    f.Ref("laser", laser);
    f.Ref("mLenFlare", mLenFlare);
    f.Field("mLenFlareBrightClose", mLenFlareBrightClose);
    f.Field("mLenFlareBrightOpen", mLenFlareBrightOpen);
    f.Field("canwaggle", canwaggle);
}

float Weapon_Snipe::SkewingK() const { return _weaponInfo ? _weaponInfo->skewing_k : 0; }

// --- set-up ---

void Weapon_Snipe::InitWeaponData(const Wexlo::WeaponInfo* info, int level, std::shared_ptr<WeaponData> detail) {
    scopeInfo = SnipeScopeInfo{};
    CameraMoveExponential = StaticValueManager::Instance().GetStaticValue(StaticType::CameraMoveExponential);
    HWeaponBase::InitWeaponData(info, level, std::move(detail));
    const float k = SkewingK();
    k3 = engine::Random::Range(-k, k);
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    // real_fov comes from content, which a content test keeps above 0.
    const float realFov = stage ? stage->real_fov : 0;
    // k1 scales the vertical skew by the zoom: a camera view of 30 against a real_fov of 60 halves
    // skewing_y. With k1 = 1 and k3 drawn from -0.2 to 0.2, DeltaY lies between 0.8 and 1.2.
    k1 = info ? CameraFov() / realFov * info->skewing_y : 0;
    k2 = info ? info->skewing_x : 0;
    DeltaY = k1 * (k3 + 1);
    DeltaX = k1 * k2 * (k3 + 1);
    if (HeartBeatingManager* heart = HeartBeatingManager::Instance()) {
        pulseeffect = heart->CurPulseEffect();
        for (float t : {pulseeffect.T1, pulseeffect.T2, pulseeffect.T3, pulseeffect.T4}) breathTimes.push_back(t);
    }
}

void Weapon_Snipe::HbResretWaggle(const Wexlo::PulseEffect& row) {
    // The adrenaline state brings its own row through BtResretWaggle, which the heart's repeated
    // updates would otherwise overwrite.
    if (BtManager::IsInBt()) return;
    SetBreathTimes(row);
}

void Weapon_Snipe::BtResretWaggle(const Wexlo::PulseEffect& row) { SetBreathTimes(row); }

void Weapon_Snipe::SetBreathTimes(const Wexlo::PulseEffect& row) {
    pulseeffect = row;
    breathTimes = {row.T1, row.T2, row.T3, row.T4};
}

void Weapon_Snipe::HbResertReloadTime(float a) {
    PVEWeaponManager* weapons = _weaponManager.get();
    HWeapon* master = weapons ? weapons->MasterWeapon() : nullptr;
    if (master && master->IsReloading()) return;
    _currReloadTime *= a;
}

// --- the frame step ---

void Weapon_Snipe::OnUpdateWeapon() {
    HWeaponBase::OnUpdateWeapon();
    UpdateSway();
    if (laser) UpdateLaser();
    if (mLenFlare) UpdateGlint();
}

// BreathPhase is left alone, so the cycle resumes with the phase that was due next.
void Weapon_Snipe::ResetSway() {
    totalwaggleDelta = {0, 0};
    lastChangeWaggleDirTime = -1;
    curWaggleDirection = {0, 0};
}

void Weapon_Snipe::UpdateSway() {
    Wexlo::AIAgent* agent = OwnerAgent();
    if (!agent || agent->_groupId != Wexlo::GROUP_ID::LocalPlayer) return;
    const bool standing = agent->IsStanded();
    // Only the change to standing clears the drift, so an offset from before the player left the
    // stance is not carried into the next one.
    if (standing != isPlayerStand) {
        isPlayerStand = standing;
        if (standing) totalwaggleDelta = {0, 0};
    }
    if (!standing) return;
    PVECameraController* camera = PVECameraController::Instance();
    // For 0.4 s of game time after playerAimingTime the drift is held at zero and no offset is
    // sent to the camera.
    if (camera && engine::Time::time() - camera->playerAimingTime < 0.4f) {
        ResetSway();
        return;
    }
    const AI_STATE state = agent->StateMech().CurrentState();
    if ((state == AI_STATE::Std || state == AI_STATE::Hit) && canwaggle) OnUpdateWeaponWhenPlayerHold();
}

void Weapon_Snipe::OnUpdateWeaponWhenPlayerHold() {
    const float now = Now_Weapon_Snipe();
    if (now > lastChangeWaggleDirTime + dearingTime) {
        // BreathPhase names the phase about to start, and the increment below moves it on at once,
        // so while a phase runs it already points to the one after. A phase without an entry in
        // breathTimes gets length 0.
        const size_t phase = static_cast<size_t>(BreathPhase);
        dearingTime = phase < breathTimes.size() ? breathTimes[phase] : 0;
        lastChangeWaggleDirTime = now;
        const float k = SkewingK();
        k3 = engine::Random::Range(-k, k);
        DeltaX = (k3 + 1) * k1 * k2;
        const float h = engine::Random::Range(-DeltaX, DeltaX);
        const float rise = k1 * (k3 + 1);
        // Phase 0 drifts by +rise and phase 2 by -rise; phases 1 and 3 have no vertical part, just
        // the random sideways h.
        DeltaY = BreathPhase == 0 ? rise : BreathPhase == 2 ? -rise : 0;
        curWaggleDirection = {h, DeltaY};
        if (BreathPhase != traceBreathPhase && dearingTime > 0) {
            engine::Trace::Line("battle", std::string("sway ") + PhaseName(BreathPhase) + " " +
                                              engine::Format::Number(dearingTime, 2) + "s speed " +
                                              engine::Format::Number(pulseeffect.waggle_speed, 3));
            traceBreathPhase = BreathPhase;
        }
        BreathPhase = BreathPhase >= 3 ? 0 : BreathPhase + 1;
    }
    const float s = pulseeffect.waggle_speed;
    const float dt = engine::Time::unscaledDeltaTime();
    if (s != 0) {
        // A phase of length 0 adds no drift: its ease term would be 0 / 0.
        if (dearingTime > 0) {
            const double e = now - lastChangeWaggleDirTime;
            // x falls from 1 to 0.5 by mid-phase and climbs back to 1, so 1 - p eases the drift in
            // and out. With a phase of 2 s and an exponent of 2, 0.5 s gives x = 0.75 and 1 -
            // 0.5625 = 0.4375, and the middle gives 0.75.
            const double x = e > dearingTime / 2.0 ? e / dearingTime : 1 - e / dearingTime;
            const double p = std::pow(x, static_cast<double>(CameraMoveExponential));
            totalwaggleDelta += curWaggleDirection * static_cast<float>((1 - p) * s * dt);
        }
    } else {
        // With no waggle speed the leftover offset is multiplied by the frame time, so at 60
        // frames a second it shrinks to a sixtieth each frame.
        totalwaggleDelta *= dt;
    }
    if (PVECameraController* camera = PVECameraController::Instance())
        camera->WaggleCamera(totalwaggleDelta.x, totalwaggleDelta.y);
    UpdateAimPoint();
}

void Weapon_Snipe::UpdateAimPoint() {
    auto* aimer = dynamic_cast<PlayerAimer*>(GetAimer());
    if (!aimer) return;
    engine::Vector3 o, d;
    aimer->GetShootOriginAndDirection(o, d);
    origin = o;
    direction = d;
}

// --- laser sight and glint ---

void Weapon_Snipe::UpdateLaser() {
    Pawn* owner = _owner.get();
    if (!owner || !owner->IsAlived()) {
        laser->gameObject()->SetActive(false);
        return;
    }
    if (_isReloading) return;
    laser->SetLineRenderEnable(true);
    const engine::Vector3 muzzle = MuzzlePosition();
    laser->SetPosition(muzzle, 0);
    engine::SceneObject* port = _port.get();
    const engine::Vector3 forward = port ? port->transform().forward() : gameObject()->transform().forward();
    // An aim point within 0.1 of the world origin counts as not set, and the beam then follows the
    // port, or the gun itself without one.
    const engine::Vector3 dir =
        glm::length(botLaserRayAimPoint) <= 0.1f ? forward : engine::Normalize(botLaserRayAimPoint - muzzle);
    engine::RaycastHit hit;
    // On a hit the end is the laser object's position mirrored through the hit point: with the
    // object at 0 and a hit at 10 along the beam, it lies at 20. A miss ends the beam 50 units
    // from the muzzle.
    if (engine::Physics::Raycast(muzzle, dir, hit, 1e30f, engine::Physics::DefaultRaycastLayers))
        laser->SetPosition(2.0f * hit.point - laser->gameObject()->transform().position(), 1);
    else
        laser->SetPosition(muzzle + 50.0f * dir, 1);
}

void Weapon_Snipe::UpdateGlint() {
    Wexlo::AIAgent* agent = OwnerAgent();
    // Returning before the switch below leaves a friendly marksman's flare object in whatever
    // state it had.
    if (agent && agent->_groupId == Wexlo::GROUP_ID::FriendlyForces) return;
    Pawn* owner = _owner.get();
    const AI_STATE state = agent ? agent->StateMech().CurrentState() : AI_STATE::None;
    const bool show = owner && owner->IsAlived() && (state == AI_STATE::Aim || state == AI_STATE::Firing);
    engine::SceneObject* glint = mLenFlare->gameObject();
    if (glint->activeSelf() != show) {
        glint->SetActive(show);
        if (show) engine::Trace::Line("battle", "glint on " + (owner ? owner->gameObject()->name() : std::string()));
    }
    if (!show) return;
    BattleControl* controls = BattleControl::Instance();
    mLenFlare->brightness = controls && controls->GetIsOpenScope() ? mLenFlareBrightOpen : mLenFlareBrightClose;
}

void Weapon_Snipe::setLaserRayVisible(bool bVisible) {
    if (!laser) return;
    if (laser->gameObject()->activeSelf() != bVisible)
        engine::Trace::Line("battle", std::string("laser ") + (bVisible ? "on" : "off") +
                                          (_owner ? " " + _owner->gameObject()->name() : std::string()));
    laser->gameObject()->SetActive(bVisible);
}

// --- reload, equip, put-down ---

bool Weapon_Snipe::Reload() {
    const bool started = HWeaponBase::Reload();
    // Other owners lose the laser even when no reload started; the local player's camera punch is
    // set to zero only when one did.
    if (!IsLocalPlayer()) {
        if (laser) laser->gameObject()->SetActive(false);
    } else if (started) {
        if (auto* camera = PVECameraController::Instance()) camera->WeaponPunchAngle(engine::Vector3(0));
    }
    return started;
}

void Weapon_Snipe::OnEquipWeapon() {
    HWeaponBase::OnEquipWeapon();
    _isFiring = false;
    if (laser) laser->gameObject()->SetActive(false);
}

void Weapon_Snipe::OnPutdownWeapon() {
    // Calls HWeapon directly, not HWeaponBase as the other overrides do.
    HWeapon::OnPutdownWeapon();
    if (laser) laser->gameObject()->SetActive(false);
    _isFiring = false;
    if (!IsLocalPlayer()) return;
    PVEUIManager* screen = PVEUIManager::Instance();
    if (screen && screen->crosshairMng) screen->crosshairMng->HideFalcrestCrosshair();
    _weaponEffect.PlayOneShot(_weaponEffect.closeScopeSound, scopeInfo.scopeSoundVolume);
}

