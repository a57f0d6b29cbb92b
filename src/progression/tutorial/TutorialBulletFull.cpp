/*
 * Runs the bullet-drop and wind lessons in battle. OpenLesson prepares the screen and the end
 * handler for the two kinds with an overlay, which then register OnStep; each tutorial button
 * event moves them one step on. The last battle sets itself up without steps. Whatever the kind, a
 * win or a loss leads to GameEventFuction, which writes the next phase, and Teardown removes the
 * handlers still registered. The flags endRegistered_ and stepRegistered_ record what has to be
 * undone.
 */
#include "progression/tutorial/TutorialBulletFull.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "platform/AdjustManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/tutorial/TutorialBattleScreen.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

using namespace TutorialBattleScreen;

namespace {

constexpr int kTutorialSkill = 1;
constexpr float kReminderSeconds = 30;  // real time the reminder's panel stays up

engine::SceneObject* Obj_TutorialBulletFull(const engine::Ref<engine::SceneObject>& ref) {
    return ref.get();
}
void SetPhase_TutorialBulletFull(int phase) {
    GlobalMiscData::TutorialPhase(phase);
}
// One shared string for registering and unregistering, so the two cannot drift apart.
const std::string& StepEvent_TutorialBulletFull() {
    static const std::string name = TutorialEventName(TutorialEventType::TutorialButtonEvent);
    return name;
}

}  // namespace

// --- shared ---

bool TutorialBulletLesson::OnItsStage() const {
    return SectionManager::Instance().CurLevelId() == setting_.stage;
}

void TutorialBulletLesson::SetUpItem(bool hideFirst) {
    GiveSkills(kTutorialSkill, 0, hideFirst);
}

// Null comes back in three cases: off the stage nothing has begun; without a root or without
// controls the base phase has begun, but neither the end nor the step handler is registered.
// Callers must stop on null.
BattleControl* TutorialBulletLesson::OpenLesson(const engine::TemplatePtr& tpl, TutorialManager* manager,
                                               engine::Ref<TutorialExcute>& overlay) {
    if (!OnItsStage()) return nullptr;
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    _uiRoot = Root();
    overlay = LayOverlay(setting_.tpl, _uiRoot.get());
    if (!_uiRoot) return nullptr;
    BattleControl* control = Control();
    Show(PauseObject(control), false);
    player = Player();
    if (!control) return nullptr;
    HookItems(Obj_TutorialBulletFull(control->P1));
    SetUpItem();
    AddTrigger<TutorialEvent>(FireObject(control));
    AddTrigger<TutorialEvent>(SliderObject(control));
    Show(Obj_TutorialBulletFull(control->P2), false);
    // Both slots start hidden; the steps bring back P1 only.
    Show(Obj_TutorialBulletFull(control->P1), false);
    FreezeLayout(control);
    AddTrigger<TutorialEventBt>(Obj_TutorialBulletFull(control->btn_bt));
    RegisterEnd();
    return control;
}

void TutorialBulletLesson::RegisterEnd() {
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin += engine::Handler::Of(this, &TutorialBulletLesson::GameEventFuction);
    hub.OnGameLose += engine::Handler::Of(this, &TutorialBulletLesson::GameEventFuction);
    endRegistered_ = true;
}

// The flag makes a second call do nothing, which happens when a battle ends first and Teardown
// follows.
void TutorialBulletLesson::UnregisterEnd() {
    if (!endRegistered_) return;
    endRegistered_ = false;
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin -= engine::Handler::Of(this, &TutorialBulletLesson::GameEventFuction);
    hub.OnGameLose -= engine::Handler::Of(this, &TutorialBulletLesson::GameEventFuction);
}

void TutorialBulletLesson::UnregisterStep() {
    if (!stepRegistered_) return;
    stepRegistered_ = false;
    // Handler::Of needs the concrete class that owns OnStep, so the cast finds it; the wind
    // lessons match through their base classes. The last battles never set the flag and leave
    // above.
    if (auto* full = dynamic_cast<TutorialBulletFull*>(this))
        EventDispatcher::UnRegEvent(StepEvent_TutorialBulletFull(),
                                    engine::Handler::Of(full, &TutorialBulletFull::OnStep));
    if (auto* sc = dynamic_cast<TutorialBulletFullSc*>(this))
        EventDispatcher::UnRegEvent(StepEvent_TutorialBulletFull(),
                                    engine::Handler::Of(sc, &TutorialBulletFullSc::OnStep));
}

void TutorialBulletLesson::GameEventFuction(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    BeforeEnd();
    // Unhooked before the save, so a further win or loss event cannot write the phase twice.
    UnregisterEnd();
    TutorialManager::TutorialSave(setting_.nextPhase, 0, false);
    // Also replaces the reminder's in-memory 19: on stage 100202 it becomes 14.
    SetPhase_TutorialBulletFull(setting_.nextPhase);
    engine::Trace::Line("tutorial", "lesson " + std::to_string(setting_.stage) + " ended: record " +
                                        std::to_string(setting_.nextPhase));
    if (auto& adjust = SDK::FalcrestSDKMgr::GetInstance().adjustManager) adjust->Tutorials();
    Close();
}

void TutorialBulletLesson::Teardown() {
    // A battle left without a win or loss never passes GameEventFuction, so its handlers go here.
    UnregisterEnd();
    UnregisterStep();
    TutorialPhaseBase::Teardown();
}

// --- the full lesson ---

void TutorialBulletFull::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    BattleControl* control = OpenLesson(tpl, manager, tutorialExcute);
    if (!control) return;
    // Has to be read before step 1 moves the slot; step 2 uses it to put the slot back.
    p1Parent = ParentOf(control->P1.get());
    EventDispatcher::RegEvent(StepEvent_TutorialBulletFull(),
                              engine::Handler::Of(this, &TutorialBulletFull::OnStep));
    stepRegistered_ = true;
}

// Each event plays the step the counter stands on: 0 opens the first panel, 1 brings up the item
// slot and frees the slider, 2 returns the slot and shows the touch layer, 3 hides the mask. Later
// events only raise the counter.
MaybeOptions TutorialBulletFull::OnStep(bool, const MaybeOptions&) {
    const int step = TutorialStep;
    TutorialExcute* overlay = tutorialExcute.get();
    BattleControl* control = Control();
    engine::SceneObject* p1 = control ? Obj_TutorialBulletFull(control->P1) : nullptr;
    engine::Trace::Line("tutorial", "lesson " + std::to_string(setting_.stage) + " step " + std::to_string(step));
    switch (step) {
        case 0:
            if (overlay) overlay->ShowMask(0);
            break;
        case 1:
            Show(p1, true);
            // Moved before the arrow is placed, because PlaceArrow reads the slot's local
            // position, which is relative to its parent.
            MoveUnder(p1, Panel(overlay, 1));
            AddTrigger<TutorialEvent>(FirstButton(p1));
            if (overlay) overlay->ShowMask(1);
            PlaceArrow(overlay, 0, p1);
            if (control && control->FalcrestSlider) {
                engine::Slider* slider = control->FalcrestSlider.get();
                slider->setInteractable(true);
                // The trigger would close the slider again at the next pass over 0.1.
                slider->onValueChanged().RemoveAllListeners();
                if (auto* trigger = slider->gameObject()->GetComponent<TutorialEvent>()) trigger->setEnabled(false);
            }
            break;
        case 2:
            if (overlay) overlay->ShowMask(2);
            MoveUnder(p1, p1Parent.get());
            if (control) Show(Obj_TutorialBulletFull(control->TouchLayer), true);
            ClearBattleSkills();
            break;
        case 3:
            if (overlay) overlay->HideMask();
            break;
        default:
            break;
    }
    ++TutorialStep;
    return std::nullopt;
}

void TutorialBulletFull::BeforeEnd() {
    // The battle can end with any panel still up.
    if (tutorialExcute) tutorialExcute->HideMask();
}

// --- the reminder ---

void TutorialBulletFullSc::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    if (!OpenLesson(tpl, manager, tutorialExcute)) return;
    EventDispatcher::RegEvent(StepEvent_TutorialBulletFull(),
                              engine::Handler::Of(this, &TutorialBulletFullSc::OnStep));
    stepRegistered_ = true;
}

MaybeOptions TutorialBulletFullSc::OnStep(bool, const MaybeOptions&) {
    const int step = TutorialStep;
    TutorialExcute* overlay = tutorialExcute.get();
    BattleControl* control = Control();
    engine::Trace::Line("tutorial", "lesson " + std::to_string(setting_.stage) + " step " + std::to_string(step));
    if (step == 0) {
        engine::SceneObject* p1 = control ? Obj_TutorialBulletFull(control->P1) : nullptr;
        Show(p1, true);
        AddTrigger<TutorialEvent>(FirstButton(p1));
        if (overlay) overlay->ShowMask(0);
        if (control && control->FalcrestSlider) control->FalcrestSlider->setInteractable(true);
        // From here on the battle is no lesson any more: the slider trigger stays quiet.
        SetPhase_TutorialBulletFull(static_cast<int>(TutorialPhase::End));
        // This lesson leaves the record alone until the battle ends; only then is 14 or, for wind,
        // 18 written.
        engine::Trace::Line("tutorial", "phase 19 in memory");
        StartTime = engine::Time::realtimeSinceStartup();
        istime = true;
        ClearBattleSkills();
    } else if (step == 1) {
        // The pending timer is not cancelled, so Tick may hide the mask once more.
        if (overlay) overlay->HideMask();
    }
    ++TutorialStep;
    return std::nullopt;
}

void TutorialBulletFullSc::Tick() {
    TutorialPhaseBase::Tick();
    // Real time: the panel leaves after 30 s even while the game is paused.
    if (istime && TutorialStep > 0 && engine::Time::realtimeSinceStartup() - StartTime > kReminderSeconds) {
        // Cleared so the hide runs once: with StartTime 100, the first tick past 130 gets here and
        // later ones do not.
        istime = false;
        if (tutorialExcute) tutorialExcute->HideMask();
    }
}

// --- the last battle ---

void TutorialBulletFull3rd::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    // With no overlay and no steps, this battle does without OpenLesson and makes the same stage
    // check itself before anything begins.
    if (!OnItsStage()) return;
    TutorialPhaseBase::Begin(tpl, manager);
    _uiRoot = Root();
    if (!_uiRoot) return;
    player = Player();
    SetUpItem(true);
    RegisterEnd();
    // Follows SetUpItem, because the widget rebuild there still reads the list.
    ClearBattleSkills();
    if (BattleControl* control = Control()) Show(Obj_TutorialBulletFull(control->P2), false);
}
