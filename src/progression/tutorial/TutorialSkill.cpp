/*
 * Teaches the battle skills in three lessons, phases 5, 7 and 8, each laid over the battle screen.
 * They share one pattern: Freeze shows a panel and stops game time, a button event reaches OnStep,
 * and Release lets the game run on. Phases 5 and 7 are driven by the end of the player's move,
 * phase 8 by the first kill that counts. Winning the stage saves the next phase and closes the
 * lesson. Handlers are tracked by flags because Close, Teardown and the win can each remove them,
 * and Teardown also lifts a freeze still in force.
 */
#include "progression/tutorial/TutorialSkill.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/PVECameraController.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/AdjustManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/tutorial/TutorialBattleScreen.h"
#include "progression/tutorial/TutorialEvent.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

using namespace TutorialBattleScreen;

namespace {

constexpr int kThirdLessonStage = 100104;
constexpr float kStandingWait = 2;  // seconds of game time at a cover before the item lesson
// Used by phase 7 each frame: a living player at 3 health is set to 10, while one at exactly 20 is
// left alone.
constexpr float kHealthFloor = 20, kFlooredHealth = 10;
// Compared with the whole object name, so the suffix is part of the match.
const char* const kOfficial = "Official(Clone)";

engine::SceneObject* Obj_TutorialSkill(const engine::Ref<engine::SceneObject>& ref) {
    return ref.get();
}
const std::string& StepEvent_TutorialSkill() {
    return TutorialEventName(TutorialEventType::TutorialButtonEvent);
}
const std::string& MoveEndEvent() {
    return TutorialEventName(TutorialEventType::Player_MoveEnd);
}
void HideAdrenalineHint() {
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && ui->indicator) ui->indicator->HideShowBTshow(false);
}
void HeadShotGauge(int value) {
    // The value lives in the game manager, not in the lesson: phases 5 and 7 set it to 0 at the
    // start, and phase 7 sets it to 1 for its item lesson.
    PVEGameManager::Instance().BtHeartShootValue = value;
}
void TraceStep(int phase, int step) {
    engine::Trace::Line("tutorial", "phase " + std::to_string(phase) + " step " + std::to_string(step));
}

}  // namespace

// --- shared ---

bool TutorialSkillLesson::Freeze(int index) {
    // Time stops only when there is a panel to show; otherwise the player would face a stopped
    // game with nothing to press. Callers that depend on the stop read the result.
    if (!tutorialExcute || !Panel(tutorialExcute.get(), index)) return false;
    tutorialExcute->ShowMask(index);
    engine::Time::setTimeScale(0);
    // Remembered so that Teardown knows whether the stop is this lesson's to lift.
    frozen_ = true;
    return true;
}

void TutorialSkillLesson::Release() {
    engine::Time::setTimeScale(1);
    frozen_ = false;
}

// A missing local player counts as not alive, so the lessons that poll this treat both cases
// alike.
bool TutorialSkillLesson::PlayerAlive() {
    ActionController* actor = Wexlo::ActorManager::Instance().LocalPlayer();
    return actor && actor->IsAlived();
}

// Saves the next phase at step 0 and makes it current as well, so the stored record and the
// running game agree. The caller still has to close the lesson.
void TutorialSkillLesson::Finish(int next, bool report) {
    TutorialManager::TutorialSave(next, 0, false);
    GlobalMiscData::TutorialPhase(next);
    engine::Trace::Line("tutorial", "lesson won: record " + std::to_string(next));
    if (report)
        if (auto& adjust = SDK::FalcrestSDKMgr::GetInstance().adjustManager) adjust->Tutorials();
}

void TutorialSkillLesson::Teardown() {
    // Left while frozen (back key, pause, abandon): the game must not stay stopped.
    if (frozen_) Release();
    TutorialPhaseBase::Teardown();
}

// --- phase 5 ---

void TutorialSkill::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    BattleControl* control = Control();
    Show(PauseObject(control), false);
    _uiRoot = Root();
    tutorialExcute = LayOverlay("Prefabs/Tutorial/TutorialSkill", _uiRoot.get());
    // Without a screen the lesson ends here, before any handler is registered; registered_ stays
    // unset and Unregister has nothing to do.
    if (!_uiRoot) return;
    player = Player();
    GiveSkills(1, 2);
    if (control) {
        AddTrigger<TutorialEvent>(Obj_TutorialSkill(control->moveBtn));
        AddTrigger<TutorialEvent>(FirstButton(Obj_TutorialSkill(control->P1)));
        AddTrigger<TutorialEvent>(FirstButton(Obj_TutorialSkill(control->P2)));
        Show(Obj_TutorialSkill(control->P1), false);
        Show(Obj_TutorialSkill(control->P2), false);
    }
    // Counter, gauge and layout are set before the handlers go on, so the first event finds the
    // lesson in its starting state.
    TutorialStep = 0;
    HeadShotGauge(0);
    FreezeLayout(control);
    PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TutorialSkill::OnGameWin);
    EventDispatcher::RegEvent(StepEvent_TutorialSkill(), engine::Handler::Of(this, &TutorialSkill::OnStep));
    EventDispatcher::RegEvent(MoveEndEvent(), engine::Handler::Of(this, &TutorialSkill::OnMoveEnd));
    registered_ = true;
}

MaybeOptions TutorialSkill::OnStep(bool, const MaybeOptions&) {
    // The press only advances the counter and lets the game run; the next panel waits for the next
    // move to end. Move end at step 0 freezes on panel 0, the press makes it step 1, and the
    // following move end freezes on panel 1.
    ++TutorialStep;
    TraceStep(5, TutorialStep);
    if (tutorialExcute) tutorialExcute->HideMask();
    Release();
    Show(PauseObject(Control()), false);
    return std::nullopt;
}

MaybeOptions TutorialSkill::OnMoveEnd(bool, const MaybeOptions&) {
    if (!tutorialExcute) return std::nullopt;
    if (PVECameraController* camera = PVECameraController::Instance()) camera->isBeWaggle = false;
    Pawn* official = nullptr;
    // The loop does not stop at a match, so with several pawns of that name the last in the list
    // is taken.
    for (const auto& pawn : Pawn::AlivedPawns())
        if (pawn && pawn->gameObject()->name() == kOfficial) official = pawn.get();
    // The target is set before the freeze, so the player is already aiming when the panel comes
    // up.
    if (official && player) player->Target(official);
    Freeze(TutorialStep);
    return std::nullopt;
}

void TutorialSkill::Tick() {
    BattleControl* control = Control();
    // Waits for the game to show the move button, then puts it under the current panel; clearing
    // ismove makes this a single action.
    if (ismove && control && control->moveBtn && control->moveBtn->activeSelf()) {
        MoveUnder(Obj_TutorialSkill(control->moveBtn), Panel(tutorialExcute.get(), TutorialStep));
        if (tutorialExcute) tutorialExcute->ShowMask(TutorialStep);
        Show(PauseObject(control), false);
        ismove = false;
    }
    TutorialPhaseBase::Tick();
    // Repeated every frame, so the hint stays away even if the battle code shows it again.
    HideAdrenalineHint();
}

void TutorialSkill::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    TutorialManager::TutorialSave(6, 0, false);
    // The base Close traces the current phase, so it runs before the phase is set to 6 below.
    Close();
    GlobalMiscData::TutorialPhase(6);
    engine::Trace::Line("tutorial", "lesson won: record 6");
}

void TutorialSkill::Unregister() {
    // Close and Teardown both come through here; the flag lets only the first of them remove the
    // handlers.
    if (!registered_) return;
    registered_ = false;
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialSkill::OnGameWin);
    EventDispatcher::UnRegEvent(StepEvent_TutorialSkill(), engine::Handler::Of(this, &TutorialSkill::OnStep));
    EventDispatcher::UnRegEvent(MoveEndEvent(), engine::Handler::Of(this, &TutorialSkill::OnMoveEnd));
}

void TutorialSkill::Close() {
    Unregister();
    TutorialPhaseBase::Close();
}

void TutorialSkill::Teardown() {
    // The handlers go first, then the shared Teardown lifts a freeze that is still on.
    Unregister();
    TutorialSkillLesson::Teardown();
}

// --- phase 7 ---

void TutorialSkillSecond::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    // The win handler has its own flag because it outlives the bus handlers: the last step removes
    // those, while the win must still be recorded. All are registered before the screen check, so
    // a win counts even when the screen is missing.
    PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TutorialSkillSecond::OnGameWin);
    endRegistered_ = true;
    EventDispatcher::RegEvent(StepEvent_TutorialSkill(),
                              engine::Handler::Of(this, &TutorialSkillSecond::OnStep));
    EventDispatcher::RegEvent(MoveEndEvent(), engine::Handler::Of(this, &TutorialSkillSecond::OnMoveEnd));
    busRegistered_ = true;
    _uiRoot = Root();
    tutorialExcute = LayOverlay("Prefabs/Tutorial/TutorialSkillSecond", _uiRoot.get());
    if (!_uiRoot) return;
    BattleControl* control = Control();
    Show(PauseObject(control), false);
    player = Player();
    GiveSkills(3, 4);
    // The player is protected from here until the press at step 1 takes it back.
    if (player) player->god = true;
    if (control) {
        AddTrigger<TutorialEvent>(Obj_TutorialSkill(control->btn_bt));
        AddTrigger<TutorialEvent>(FirstButton(Obj_TutorialSkill(control->P2)));
        AddTrigger<TutorialEvent>(Obj_TutorialSkill(control->moveBtn));
        Show(Obj_TutorialSkill(control->P1), false);
        Show(Obj_TutorialSkill(control->P2), false);
    }
    HeadShotGauge(0);
    FreezeLayout(control);
    TutorialStep = 0;
}

MaybeOptions TutorialSkillSecond::OnStep(bool, const MaybeOptions&) {
    // The switch works on the step before the press. There is no case for 2: a press there only
    // moves the counter, and Tick sets step 3 itself when the item lesson opens.
    const int step = TutorialStep++;
    TraceStep(7, step);
    TutorialExcute* overlay = tutorialExcute.get();
    BattleControl* control = Control();
    switch (step) {
        case 0:
            if (overlay) overlay->HideMask();
            break;
        case 1:
            Release();
            if (overlay) overlay->HideMask();
            if (control) Show(Obj_TutorialSkill(control->TouchLayer), true);
            if (player) {
                // Straight into standing: the state's enter and quit steps must not run here.
                player->StateMech().SetStateDirect(AI_STATE::Std);
                player->god = false;
            }
            break;
        case 3:
            Release();
            // The game runs again while panel 4 is up; the next press, at step 4, hides it and
            // ends the button lessons.
            if (overlay) overlay->ShowMask(4);
            if (control) Show(Obj_TutorialSkill(control->TouchLayer), true);
            ClearBattleSkills();
            break;
        case 4:
            Release();
            if (overlay) overlay->HideMask();
            if (control) Show(Obj_TutorialSkill(control->TouchLayer), true);
            ClearBattleSkills();
            // No more presses or moves matter from here. The win handler stays on under
            // endRegistered_.
            UnregisterBus();
            break;
        default:
            break;
    }
    return std::nullopt;
}

MaybeOptions TutorialSkillSecond::OnMoveEnd(bool, const MaybeOptions&) {
    // Each finished move starts the wait again; Tick takes 0 to mean that no wait is running.
    time = engine::Time::time();
    return std::nullopt;
}

void TutorialSkillSecond::Tick() {
    BattleControl* control = Control();
    if (isShowMove && control && control->moveBtn && control->moveBtn->activeSelf()) {
        MoveUnder(Obj_TutorialSkill(control->moveBtn), Panel(tutorialExcute.get(), TutorialStep));
        if (tutorialExcute) tutorialExcute->ShowMask(TutorialStep);
        isShowMove = false;
    }
    const bool standing = player && player->StateMech().CurrentState() == AI_STATE::Std;
    // A move ending at 10 s opens the lesson on the first frame past 12 s in which the player
    // stands and is not reloading. If either fails the wait is kept, so the lesson opens as soon
    // as both hold.
    if (time != 0 && engine::Time::time() - time > kStandingWait && !TutorialEventBt::IsReloading() && standing) {
        if (HeartCD* heart = HeartCD::instance(); heart && heart->Isbx() && control) control->EndBreathIcon();
        time = 0;
        // Set outright, whatever step the presses had reached, so the press on this panel lands in
        // case 3, which releases the game.
        TutorialStep = 3;
        engine::SceneObject* p2 = control ? Obj_TutorialSkill(control->P2) : nullptr;
        Show(p2, true);
        // The button moves under panel 3 before the freeze shows that panel, and the arrow is
        // placed against the button in its new position.
        MoveUnder(p2, Panel(tutorialExcute.get(), 3));
        HeadShotGauge(1);
        Freeze(3);
        PlaceArrow(tutorialExcute.get(), 1, p2);
        // Kept off until the presses at step 3 or 4 show it again.
        if (control) Show(Obj_TutorialSkill(control->TouchLayer), false);
        // From now on the branch below no longer hides the adrenaline hint.
        isBt = true;
        engine::Trace::Line("tutorial", "phase 7 item lesson");
    } else if (!isBt) {
        HideAdrenalineHint();
    }
    // Once set, isDead is not cleared here, so the mask is hidden again every frame from then on,
    // even if a later event shows a panel.
    if (!PlayerAlive()) isDead = true;
    if (isDead && tutorialExcute) tutorialExcute->HideMask();
    // A fallen player stays fallen: the floor only keeps a living one in the lesson.
    if (ActionController* actor = Wexlo::ActorManager::Instance().LocalPlayer();
        actor && actor->IsAlived() && actor->HP < kHealthFloor)
        actor->HP = kFlooredHealth;
    TutorialPhaseBase::Tick();
}

void TutorialSkillSecond::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    // Removed here because Close takes off only the bus handlers.
    UnregisterEnd();
    Finish(10, true);
    Close();
}

void TutorialSkillSecond::UnregisterBus() {
    if (!busRegistered_) return;
    busRegistered_ = false;
    EventDispatcher::UnRegEvent(StepEvent_TutorialSkill(),
                                engine::Handler::Of(this, &TutorialSkillSecond::OnStep));
    EventDispatcher::UnRegEvent(MoveEndEvent(), engine::Handler::Of(this, &TutorialSkillSecond::OnMoveEnd));
}

void TutorialSkillSecond::UnregisterEnd() {
    if (!endRegistered_) return;
    endRegistered_ = false;
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialSkillSecond::OnGameWin);
}

void TutorialSkillSecond::Close() {
    // The win handler is left on deliberately by this path: it goes with the win itself or in
    // Teardown.
    UnregisterBus();
    TutorialPhaseBase::Close();
}

void TutorialSkillSecond::Teardown() {
    UnregisterBus();
    UnregisterEnd();
    TutorialSkillLesson::Teardown();
}

// --- phase 8 ---

void TutorialSkillThird::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    // In any other stage the lesson does nothing at all: the base Begin is not run, so the
    // guidance flag stays down, and no handler is registered.
    if (SectionManager::Instance().CurLevelId() != kThirdLessonStage) return;
    TutorialPhaseBase::Begin(tpl, manager);
    BecomePageTutorial();
    TaskManager::Instance().onKill += engine::Handler::Of(this, &TutorialSkillThird::OnKill);
    killRegistered_ = true;
    PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TutorialSkillThird::OnGameWin);
    endRegistered_ = true;
    EventDispatcher::RegEvent(StepEvent_TutorialSkill(),
                              engine::Handler::Of(this, &TutorialSkillThird::OnStep));
    stepRegistered_ = true;
    _uiRoot = Root();
    tutorialExcute = LayOverlay("Prefabs/Tutorial/TutorialSkillThird", _uiRoot.get());
    if (!_uiRoot) return;
    BattleControl* control = Control();
    Show(PauseObject(control), false);
    player = Player();
    GiveSkills(4, 1);
    if (!control) return;
    AddTrigger<TutorialEvent>(FirstButton(Obj_TutorialSkill(control->P1)));
    AddTrigger<TutorialEvent>(FirstButton(Obj_TutorialSkill(control->P2)));
    // Read before the first press moves the button under the panel; the second press uses it to
    // put the button back.
    p1Parent = ParentOf(control->P1.get());
    Show(Obj_TutorialSkill(control->P2), false);
    Show(Obj_TutorialSkill(control->P1), false);
    FreezeLayout(control);
    AddTrigger<TutorialEventBt>(Obj_TutorialSkill(control->btn_bt));
}

MaybeOptions TutorialSkillThird::OnStep(bool, const MaybeOptions&) {
    // Three presses make the lesson: the first brings the button into panel 0, the second returns
    // it and shows panel 2, the third ends the freeze.
    const int step = TutorialStep++;
    TraceStep(8, step);
    TutorialExcute* overlay = tutorialExcute.get();
    BattleControl* control = Control();
    engine::SceneObject* p1 = control ? Obj_TutorialSkill(control->P1) : nullptr;
    switch (step) {
        case 0:
            Show(p1, true);
            MoveUnder(p1, Panel(overlay, 0));
            if (overlay) overlay->ShowMask(0);
            PlaceArrow(overlay, 0, p1);
            break;
        case 1:
            MoveUnder(p1, p1Parent.get());
            if (control) Show(Obj_TutorialSkill(control->TouchLayer), true);
            if (overlay) overlay->ShowMask(2);
            break;
        case 2:
            // The kill's freeze ends with this event.
            FTime = false;
            // FTime has to be cleared before this, because Tick sets the time scale to 0 on every
            // frame while it is true and would undo the release.
            if (frozen_) Release();
            if (overlay) overlay->HideMask();
            ClearBattleSkills();
            break;
        default:
            break;
    }
    return std::nullopt;
}

void TutorialSkillThird::OnKill(TaskEventData* data) {
    auto* victim = data ? dynamic_cast<Pawn*>(data->victim) : nullptr;
    Wexlo::AIAgent* agent = victim ? victim->AIAgent() : nullptr;
    if (!agent || agent->IsPlayer()) return;  // civilians and hostages do not count
    // False when the overlay or the panel for this step is missing; FTime then stays false too and
    // the battle goes on.
    const bool held = Freeze(TutorialStep);
    if (BattleControl* control = Control()) Show(Obj_TutorialSkill(control->TouchLayer), false);
    // Only the first kill that counts opens the lesson, so the handler removes itself.
    TaskManager::Instance().onKill -= engine::Handler::Of(this, &TutorialSkillThird::OnKill);
    killRegistered_ = false;
    FTime = held;
}

void TutorialSkillThird::Tick() {
    // The stop is renewed each frame, so other code that sets the time scale cannot restart the
    // battle during the lesson.
    if (FTime) engine::Time::setTimeScale(0);
    if (!PlayerAlive()) isDead = true;
    if (isDead && tutorialExcute) tutorialExcute->HideMask();
    TutorialPhaseBase::Tick();
}

void TutorialSkillThird::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    // The win removes its own handler and clears the flag, so the Unregister reached through Close
    // skips it.
    PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialSkillThird::OnGameWin);
    endRegistered_ = false;
    Finish(9, true);
    Close();
}

void TutorialSkillThird::Unregister() {
    // Each handler has its own flag because the kill and win handlers may already have removed
    // themselves.
    if (killRegistered_) TaskManager::Instance().onKill -= engine::Handler::Of(this, &TutorialSkillThird::OnKill);
    if (endRegistered_)
        PVEGameEvents::Instance().OnGameWin -= engine::Handler::Of(this, &TutorialSkillThird::OnGameWin);
    if (stepRegistered_)
        EventDispatcher::UnRegEvent(StepEvent_TutorialSkill(),
                                    engine::Handler::Of(this, &TutorialSkillThird::OnStep));
    killRegistered_ = endRegistered_ = stepRegistered_ = false;
}

void TutorialSkillThird::Close() {
    Unregister();
    TutorialPhaseBase::Close();
}

void TutorialSkillThird::Teardown() {
    Unregister();
    // Cleared before the shared Teardown restores the speed, so a later Tick could not stop the
    // game again.
    FTime = false;
    TutorialSkillLesson::Teardown();
}
