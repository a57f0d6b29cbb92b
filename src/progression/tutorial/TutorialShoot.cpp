/*
 * Runs the first battle lesson as a step counter moved from two sides: button events on the bus
 * advance it through OnStep, and Tick watches the player each frame. A drag sets isMove, which
 * lets Tick choose a pawn and turn the body toward it; once the player has a target, TakeTarget
 * jumps the counter to step 2. From there button events lead through the fire lesson to step 4,
 * which restores the weapons and closes the phase. Close and Teardown both take the handlers off
 * again.
 */
#include "progression/tutorial/TutorialShoot.h"

#include <glm/geometric.hpp>

#include "armory/StorageManager.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/WinPage.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleInfo.h"
#include "progression/tutorial/TutorialBattleScreen.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

constexpr const char* kTemplate_TutorialShoot = "Prefabs/Tutorial/TutorialShoot";
constexpr const char* kCameraMoveEvent_TutorialShoot = "CameraMoveEvent";
constexpr float kHintAfter = 45;  // seconds of game time at step 0 before the drag hint
constexpr float kTurnRate = 3;    // the turn toward the target, per second of real time
constexpr int kDragReport = 2;    // the step number every drag reports
// The camera sits at eye height in the body: aiming the body at a point that far below the mark
// puts the mark in the middle of the view.
const engine::Vector3 kHeadAim(0.04f, -1.6f, 0);
// Right of the pawn's feet: a turn coming from its left sweeps the aim across the body.
const engine::Vector3 kPawnAim(0.7f, -0.2f, 0);
// The camera's rest pose in the body; the body alone carries the view while the lesson turns it.
const engine::Vector3 kCameraRestEuler(0, 0, 0);

using namespace TutorialBattleScreen;


}  // namespace

void TutorialShoot::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    TutorialPhaseBase::Begin(tpl, manager);
    player = Player();
    BattleControl* control = Control();
    Show(SliderObject(control), false);
    Show(PauseObject(control), false);
    BecomePageTutorial();

    // The handlers go on before the screen root is checked, so they are registered even when Begin
    // returns early; Close or Teardown has to remove them in that case too.
    EventDispatcher::RegEvent(kCameraMoveEvent_TutorialShoot,
                              engine::Handler::Of(this, &TutorialShoot::OnCameraMove));
    PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TutorialShoot::OnGameWin);
    EventDispatcher::RegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                              engine::Handler::Of(this, &TutorialShoot::OnStep));

    _uiRoot = Root();
    tutorialExcute = LayOverlay(kTemplate_TutorialShoot, _uiRoot.get());
    step1time = engine::Time::time();
    if (!_uiRoot) return;

    HookScreen(_uiRoot.get());
    AddTrigger<TutorialEvent>(SliderObject(control));
    AddTrigger<TutorialEvent>(FireObject(control));
    if (control) Show(control->reloadBt.get(), false);

    // The lesson starts at the manager's step, and the overlay opens on the panel with the same
    // number.
    TutorialStep = manager ? manager->step : 0;
    if (tutorialExcute) tutorialExcute->ShowMask(TutorialStep);
}

MaybeOptions TutorialShoot::OnCameraMove(bool, const MaybeOptions&) {
    // The drag lesson's report, whatever step the phase has reached.
    if (TutorialManager* manager = TutorialManager::UIInstance(); manager && manager->Phases())
        SDK::FalcrestSDKMgr::GetInstance().gaManager.TutorialCheck(
            TutorialPhaseName(GlobalMiscData::TutorialPhase()) + "-" + std::to_string(kDragReport));
    isMove = true;
    return std::nullopt;
}

MaybeOptions TutorialShoot::OnStep(bool, const MaybeOptions&) {
    // The switch sees the step as it was before this event: a press at step 2 shows the fire
    // button and panel 3 and leaves the counter at 3.
    const int step = TutorialStep++;
    TutorialExcute* overlay = tutorialExcute.get();
    switch (step) {
        case 0:
            if (overlay) overlay->ShowMask(1);
            break;
        case 1:
            if (overlay) overlay->ShowMask(2);
            break;
        case 2:
            Show(FireObject(Control()), true);
            if (overlay) overlay->ShowMask(3);
            break;
        case 3:
            if (overlay) overlay->HideMask();
            break;
        case 4: {
            // The last press brings up the win page, sets normal speed and closes the phase. The
            // counter is then 5.
            PVEUIManager* ui = PVEUIManager::Instance();
            if (ui && ui->winPage) Show(ui->winPage->gameObject(), true);
            engine::Time::setTimeScale(1);
            // The lent rifle goes; the owned weapons come back from the player's rows, so the lobby
            // and the next lesson see the player's own guns.
            StorageManager::Instance().InitWeaponData();
            Close();
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

void TutorialShoot::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    // Takes the lent weapon out of the storage on the win itself; the full rebuild from the
    // player's rows waits for the press at step 4.
    StorageManager::Instance().weaponDict.Remove(UserRoleInfo::TutorialWeaponId);
}

void TutorialShoot::Tick() {
    // Shown only to a player still on step 0 after the wait; isFirstStep keeps it to one showing.
    if (TutorialStep == 0 && isFirstStep && engine::Time::time() - step1time > kHintAfter) {
        if (TutorialSubExcute* hint = DragHint()) hint->ShowMask(1);
        isFirstStep = false;
    }
    // True once the step 4 press has raised the counter to 5; any frame after that puts the speed
    // back to 1.
    if (TutorialStep > 4) engine::Time::setTimeScale(1);
    TutorialPhaseBase::Tick();

    AIPlayerBase* agent = player.get();
    // From step 1 on the view belongs to the lesson: the lock and the rest pose are applied again
    // every frame, so the camera adds no rotation of its own to the body's.
    if (TutorialStep != 0) {
        if (PVECameraController* camera = PVECameraController::Instance()) camera->LockCamera();
        if (agent && agent->CameraController())
            agent->CameraController()->transform().setLocalEulerAngles(kCameraRestEuler);
    }
    Pawn* target = agent ? agent->Target() : nullptr;
    // The choice is made anew each frame until the player has a target, so a pawn that leaves the
    // living list is replaced by the last one still in it.
    if (!target && TutorialStep == 1 && isMove) {
        if (BattleControl* control = Control()) control->OnlyHideTouchlayer();
        // Nobody left alive: nothing to turn to.
        const auto& alive = Pawn::AlivedPawns();
        targetPawn = alive.empty() ? nullptr : alive.back().get();
    }
    // Turning needs the pawn chosen just above. When a target appears, TakeTarget sets step 2,
    // which fails all the step 1 tests, so it runs once from here.
    if (!target && targetPawn && isMove && TutorialStep == 1) TurnTowardTarget();
    if (target && TutorialStep == 1) TakeTarget(target);
    // Hidden every frame through step 2. The press at step 2 can show the button for good only
    // because it has already raised the counter to 3.
    if (TutorialStep <= 2) Show(FireObject(Control()), false);
    if (agent && agent->AcOwner() && !agent->AcOwner()->IsAlived())
        if (TutorialExcute* overlay = tutorialExcute.get()) overlay->HideMask();
}

TutorialSubExcute* TutorialShoot::DragHint() const {
    TutorialExcute* overlay = tutorialExcute.get();
    if (!overlay || overlay->TutorialStep.empty() || !overlay->TutorialStep.front()) return nullptr;
    return overlay->TutorialStep.front()->GetComponent<TutorialSubExcute>();
}

void TutorialShoot::TurnTowardTarget() {
    AIPlayerBase* agent = player.get();
    if (!agent) return;
    engine::Transform& body = agent->transform();
    const engine::Vector3 aim = targetPawn->transform().position() + kPawnAim;
    const engine::Vector3 way = aim - body.position();
    // With the body practically on the aim point there is no direction to build a rotation from.
    if (glm::length(way) < 1e-6f) return;
    const engine::Quaternion goal = engine::LookRotation(way);
    const engine::Quaternion current = body.rotation();
    // The share of the remaining turn is 3 times the frame time: at 0.02 s it is 6 percent, so the
    // turn slows as it nears the goal. Real time keeps the pace independent of the time scale.
    if (glm::length(engine::EulerAngles(goal) - engine::EulerAngles(current)) > 0.0001f)
        body.setRotation(engine::Slerp(current, goal, engine::Time::unscaledDeltaTime() * kTurnRate));
}

void TutorialShoot::TakeTarget(Pawn* target) {
    // Set before the overlay check, so the step moves on and the turning ends even without an
    // overlay.
    TutorialStep = 2;
    TutorialExcute* overlay = tutorialExcute.get();
    if (!overlay) return;
    Show(SliderObject(Control()), true);
    if (AIPlayerBase* agent = player.get()) {
        auto* pawn = dynamic_cast<ActionController*>(target);
        // Without a head position the mark is 1.6 above the pawn's origin. kHeadAim takes the same
        // 1.6 off again, so the body then looks at the origin's own height, 0.04 to the side.
        const engine::Vector3 head =
            pawn ? pawn->GetHeadPostion() : target->transform().position() + engine::Vector3(0, 1.6f, 0);
        agent->transform().LookAt(head + kHeadAim, engine::Vector3(0, 1, 0));
    }
    // The receiver gets the flag first and the overlay's object second; both are type-erased, so
    // sender and receiver must agree on order and types.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang,
                               Options{std::any(true), std::any(overlay->IOSBang.get())});
    overlay->ShowMask(2);
}

void TutorialShoot::UnregisterBus() {
    // Each removal names the same event, object and method as its registration in Begin; a handler
    // added there needs its counterpart here.
    EventDispatcher::UnRegEvent(kCameraMoveEvent_TutorialShoot,
                                engine::Handler::Of(this, &TutorialShoot::OnCameraMove));
    EventDispatcher::UnRegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                                engine::Handler::Of(this, &TutorialShoot::OnStep));
}

void TutorialShoot::Close() {
    // The mask goes first and the base Close last, after the handlers are off, so no button event
    // can move the step once the phase has ended.
    if (TutorialExcute* overlay = tutorialExcute.get()) overlay->HideMask();
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialShoot::OnGameWin);
    UnregisterBus();
    TutorialPhaseBase::Close();
}

void TutorialShoot::Teardown() {
    UnregisterBus();
    // The battle hub outlives the scene: nothing of a freed phase may stay on it.
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialShoot::OnGameWin);
    TutorialPhaseBase::Teardown();
}
