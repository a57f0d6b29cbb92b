/*
 * Turns a held fire button into slow-motion aiming and undoes it on release. A press resets the
 * state, the first Breath that gets past the BtManager check may call UseHeart, Update then
 * narrows the camera view, and EndHoldBreath puts time scale and view back. HeartChanged takes
 * part from both sides: its isInCD can refuse a hold, and its empty gauge calls
 * InterraptHoldBreath. isbx says that a press is being held, while creptThisPress says that
 * UseHeart went through, so the two can differ.
 */
#include "battle/weapons/HeartCD.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/LevelManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"

namespace {
const bool registered_HeartCD = engine::ComponentRegistry::Register<HeartCD>("HeartCD");

engine::Camera* ViewCamera() {
    PVECameraController* camera = PVECameraController::Instance();
    return camera ? camera->Core() : nullptr;
}

HWeapon* LocalMasterWeapon_HeartCD() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = pawn ? pawn->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    return weapons ? weapons->MasterWeapon() : nullptr;
}
}  // namespace

void HeartCD::Serialize(engine::Fields& f) {
    f.Field("Speed", Speed);
    f.Field("FovCtiem", FovCtiem);
}

void HeartCD::Awake() { _instance = this; }

void HeartCD::Start() { Subscribe(true); }

void HeartCD::OnDestroy() {
    Subscribe(false);
    // Clears the reference only when it still points here, so destroying an older object leaves a
    // newer one's registration in place.
    if (_instance.get() == this) _instance = nullptr;
}

void HeartCD::Subscribe(bool on) {
    BattleControl* controls = BattleControl::Instance();
    // The flag keeps a repeated call from adding the same handlers twice. BattleControl must exist
    // by the time Start runs, since nothing here subscribes later.
    if (!controls || subscribed == on) return;
    auto down = engine::Handler::Of(this, &HeartCD::OnStartPressFire);
    auto held = engine::Handler::Of(this, &HeartCD::Breath);
    auto up = engine::Handler::Of(this, &HeartCD::OnReleaseBreath);
    if (on) {
        controls->OnPressFireDown.Add(down);
        controls->OnPressingFire.Add(held);
        controls->OnPressFIreUp.Add(up);
    } else {
        controls->OnPressFireDown.Remove(down);
        controls->OnPressingFire.Remove(held);
        controls->OnPressFIreUp.Remove(up);
    }
    subscribed = on;
}

// --- the press ---

void HeartCD::OnStartPressFire() {
    IsFirstUse = true;
    // Closes a hold that is still open. It must run before creptThisPress is cleared, because
    // EndHoldBreath reads that flag to decide whether to restore the view.
    EndHoldBreath();
    creptThisPress = false;
    if (BattleControl* controls = BattleControl::Instance()) controls->Ispress = true;
}

void HeartCD::Breath(float /*seconds*/) {
    // Returning before IsFirstUse is cleared lets a press that began in this mode still start its
    // hold once the mode ends.
    if (BtManager::IsInBt()) return;
    isbx = true;
    HeartChanged* gauge = HeartChanged::Instance();
    if (IsFirstUse && !(gauge && gauge->isInCD)) UseHeart();
    // Cleared even when UseHeart was refused, so a press that began in the cool-down or without
    // ammo cannot start the slow motion later, although isbx is already true.
    IsFirstUse = false;
}

void HeartCD::UseHeart() {
    HWeapon* master = LocalMasterWeapon_HeartCD();
    if (!master || master->CurrAmmo() <= 0) return;
    engine::Camera* view = ViewCamera();
    // Saved before the creep starts; 0 stands for no camera and makes EndHoldBreath leave the view
    // alone.
    fieldOfView = view ? view->fieldOfView : 0;
    isInHeartCd = true;
    Wexlo::LevelManager::TimeScale(0.1f);
    if (PVEUIManager* screen = PVEUIManager::Instance()) screen->ShowBx();
    FovTimer = 0;
    if (HeartBeatingManager* heart = HeartBeatingManager::Instance()) heart->_hsta = HeartSta::HoldBreath;
    if (auto& ga = SDK::FalcrestSDKMgr::GetInstance().MyGASDK) ++ga->HoldBreathCount;
    isbx = true;
    creptThisPress = true;
    engine::Trace::Line("battle", "hold breath: time x0.1 fov " + engine::Format::Number(fieldOfView, 2));
}

void HeartCD::Update() {
    // Only a hold this press began creeps: a press in the cool-down has no release that undoes it.
    if (!isbx || !creptThisPress || FovTimer >= FovCtiem) return;
    // Speed / 5 is 0.006 degrees a frame by default. At time scale 0.1 the 0.3 game seconds last
    // about 3 real seconds, so at 60 frames a second the view narrows by some 1.08 degrees.
    if (engine::Camera* view = ViewCamera()) view->fieldOfView -= Speed / 5;
    FovTimer += engine::Time::deltaTime();
}

void HeartCD::OnReleaseBreath() {
    IsFirstUse = true;
    EndHoldBreath();
    if (BattleControl* controls = BattleControl::Instance()) controls->Ispress = false;
}

// --- ends ---

void HeartCD::RestoreTimeScale(bool bulletCameraToo) {
    if (BtManager::IsInBt()) return;
    PVELevelManager* level = PVELevelManager::Instance();
    if (bulletCameraToo && level && level->IsBulletFlyTime()) return;
    Wexlo::LevelManager::TimeScale(1);
}

void HeartCD::EndHoldBreath() {
    if (!isbx) return;
    TaskManager::Instance().OnHoldBreath(nullptr);
    isInHeartCd = false;
    RestoreTimeScale(true);
    isbx = false;
    if (HeartBeatingManager* heart = HeartBeatingManager::Instance()) heart->PlayerHoldBreathEnd();
    // Only a hold this press began crept in; a press in the cool-down or without bullets did not.
    engine::Camera* view = ViewCamera();
    if (fieldOfView != 0 && creptThisPress && view) view->fieldOfView = fieldOfView;
    creptThisPress = false;
    if (PVEUIManager* screen = PVEUIManager::Instance()) screen->QuitBx();
    engine::Trace::Line("battle", "hold end: time x" + engine::Format::Number(engine::Time::timeScale(), 1) +
                                      (view ? " fov " + engine::Format::Number(view->fieldOfView, 2) : std::string()));
}

// Unlike EndHoldBreath, this keeps creptThisPress and fieldOfView. If the button stays down, the
// next Breath sets isbx again without a new UseHeart, and the release then restores the view.
void HeartCD::InterraptHoldBreath() {
    if (!isbx) return;
    TaskManager::Instance().OnHoldBreath(nullptr);
    isInHeartCd = false;
    // With false the scale returns to 1 even while the bullet camera is flying.
    RestoreTimeScale(false);
    isbx = false;
    if (PVEUIManager* screen = PVEUIManager::Instance()) screen->QuitBx();
    engine::Trace::Line("battle", "hold interrupted: the breath gauge is empty");
}

void HeartCD::OnApplicationFocus(bool /*focused*/) {
    // A focus change during a hold fires, as a release would.
    if (!isbx) return;
    if (BattleControl* controls = BattleControl::Instance()) controls->StartFire();
}
