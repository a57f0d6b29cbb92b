/*
 * Runs the breath lesson inside a battle. Begin hides the pause button, subscribes to the tutorial
 * button event and the win event, and puts a trigger on the reload button. Tick then watches the
 * level's scripted event and the player's aim, and freezes the game behind panel 1 once LessonDue
 * agrees. The button event comes back through OnStep, which lifts the freeze, and a win saves the
 * next phase and closes this one. TutorialStep ties these together: Tick opens the lesson only
 * from step 0.
 */
#include "progression/tutorial/TutorialHeartbeat.h"

#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/tutorial/TutorialBattleScreen.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

namespace {

constexpr const char* kTemplate_TutorialHeartbeat = "Prefabs/Tutorial/TutorialHeartbeat";
constexpr int kLessonEvent = 1;       // the level's scripted event the lesson waits for
constexpr float kAimedFor = 0.5f;     // seconds of game time after that event
constexpr int kNextPhase_TutorialHeartbeat = 4;  // the part upgrade in the lobby

using namespace TutorialBattleScreen;

int CurrentEvent() {
    TaskLevel* level = TaskLevel::Instance();
    return level ? level->CurEventID : 0;
}

}  // namespace

void TutorialHeartbeat::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    BattleControl* control = Control();
    if (control && control->top.btn_Pause) Show(control->top.btn_Pause->gameObject(), false);

    // Both subscriptions are made before the root is checked, so a win is still saved when the
    // battle screen is not there and Begin returns early.
    EventDispatcher::RegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                              engine::Handler::Of(this, &TutorialHeartbeat::OnStep));
    PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TutorialHeartbeat::OnGameWin);

    _uiRoot = Root();
    tutorialExcute = LayOverlay(kTemplate_TutorialHeartbeat, _uiRoot.get());
    if (!_uiRoot) return;

    player = Player();
    if (control && control->bottom.btn_Reload) {
        engine::SceneObject* reload = control->bottom.btn_Reload->gameObject();
        // An existing trigger is reused, since a second one on the same button would send a second
        // event for one click.
        _reloadTrigger = reload->GetComponent<TutorialEvent>();
        if (!_reloadTrigger) _reloadTrigger = reload->AddComponent<TutorialEvent>();
    }
    // The lesson starts from 0 here rather than from the manager's restored step.
    TutorialStep = 0;
}

void TutorialHeartbeat::Tick() {
    TutorialPhaseBase::Tick();
    const int event = CurrentEvent();
    // The time is taken once, on the first tick that sees the event at step 0; isTime keeps later
    // ticks from moving it forward, which would put off the lesson for good.
    if (event == kLessonEvent && isTime && TutorialStep == 0) {
        isTime = false;
        time = engine::Time::time();
    }
    if (!LessonDue()) return;
    // The step is set first because ShowMask reports it, and because a step other than 0 keeps the
    // next tick from opening the lesson again.
    TutorialStep = 1;
    if (TutorialExcute* overlay = tutorialExcute.get()) overlay->ShowMask(1);
    SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieHold();
    if (BattleControl* control = Control()) control->HideTouchlayer();
    // Game time stays frozen until OnStep handles the button event at step 1 and sets the scale
    // back to 1.
    engine::Time::setTimeScale(0);
}

// Reads the conditions afresh on each call and keeps no state, so lowering the scope or losing the
// target for a moment only delays the lesson.
bool TutorialHeartbeat::LessonDue() const {
    AIPlayerBase* agent = player.get();
    Pawn* target = agent ? agent->Target() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    HWeapon* master = weapons ? weapons->MasterWeapon() : nullptr;
    if (!target || !master || !master->IsAiming() || CurrentEvent() != kLessonEvent || TutorialStep != 0)
        return false;
    GameRoutineAnimation* animation = GameRoutineAnimation::Instance.get();
    // The wait must be exceeded: with the event first seen at 12.0, a tick at 12.5 is still too
    // early and one at 12.6 passes. Without an animation object only the wait counts.
    if (engine::Time::time() - time <= kAimedFor || (animation && animation->ISPlayerAniamtor())) return false;
    Wexlo::AIAgent* brain = target->AIAgent();
    // A target without an AI agent does not qualify, nor does one outside the enemy group.
    return brain && brain->_groupId == Wexlo::GROUP_ID::Enemy;
}

MaybeOptions TutorialHeartbeat::OnStep(bool, const MaybeOptions&) {
    // The switch works on the step before the event, while TutorialStep already holds the next
    // one. An event at step 1 therefore runs case 1 and leaves 2, which is what a report made
    // afterwards shows.
    const int step = TutorialStep++;
    TutorialExcute* overlay = tutorialExcute.get();
    BattleControl* control = Control();
    switch (step) {
        case 0:
            StopReloadTrigger();
            if (overlay) overlay->HideMask();
            if (control) control->ShowTouchlayer();
            break;
        case 1:
            if (overlay) overlay->HideMask();
            StopReloadTrigger();
            engine::Time::setTimeScale(1);
            if (control) control->ShowTouchlayer();
            break;
        default:
            break;
    }
    return std::nullopt;
}

void TutorialHeartbeat::StopReloadTrigger() {
    if (TutorialEvent* trigger = _reloadTrigger.get()) trigger->setEnabled(false);
}

void TutorialHeartbeat::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    // The in-memory phase stays 3 until the lobby reads the record back.
    TutorialManager::TutorialSave(kNextPhase_TutorialHeartbeat, 0, false);
    // Closing also drops the win subscription, so a further win event does not save again through
    // this phase.
    Close();
}

// Must name the same object and methods as Begin. It can run twice for one phase, because a closed
// phase stays with the manager and is still torn down with the scene.
void TutorialHeartbeat::Unregister() {
    EventDispatcher::UnRegEvent(TutorialEventName(TutorialEventType::TutorialButtonEvent),
                                engine::Handler::Of(this, &TutorialHeartbeat::OnStep));
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialHeartbeat::OnGameWin);
}

void TutorialHeartbeat::Close() {
    Unregister();
    TutorialPhaseBase::Close();
}

void TutorialHeartbeat::Teardown() {
    Unregister();
    TutorialPhaseBase::Teardown();
}
