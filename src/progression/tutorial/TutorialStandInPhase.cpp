/*
 * Waits for a battle to end and then records the phase that follows. Begin checks the phase and
 * the stage before it subscribes to the win event, and from TutorialBulletFull on to the loss
 * event too. Both handlers lead to Finish, which saves the record, moves the in-memory phase and
 * closes. _registered remembers the subscription, so Close and Teardown may come in either order.
 */
#include "progression/tutorial/TutorialStandInPhase.h"

#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Delegate.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"

int TutorialStandInPhase::NextPhase(int phase) {
    using P = TutorialPhase;
    switch (static_cast<P>(phase)) {
    case P::TutorialSkill: return static_cast<int>(P::TutorialBattle);
    case P::TutorialSkillSecond: return static_cast<int>(P::TutorialReMode);
    case P::TutorialSkillThird: return static_cast<int>(P::TutorialBlackListMode);
    case P::TutorialBulletFull: return static_cast<int>(P::TutorialBulletFullSc);
    case P::TutorialBulletFullSc: return static_cast<int>(P::TutorialBulletFull3rd);
    case P::TutorialBulletFull3rd: return static_cast<int>(P::TutorialBulletWind);
    case P::TutorialBulletWind: return static_cast<int>(P::TutorialBulletWindSc);
    case P::TutorialBulletWindSc: return static_cast<int>(P::TutorialBulletWind3rd);
    case P::TutorialBulletWind3rd: return static_cast<int>(P::End);
    default: return -1;
    }
}

// Rests on the enum order: the bullet and wind lessons must stay numbered after the three skill
// lessons. Begin asks only after NextPhase has turned away the phases not covered here.
bool TutorialStandInPhase::EndsOnLoss(int phase) {
    return phase >= static_cast<int>(TutorialPhase::TutorialBulletFull);
}

int TutorialStandInPhase::RequiredStage(int phase) {
    using P = TutorialPhase;
    switch (static_cast<P>(phase)) {
    case P::TutorialSkillThird: return 100104;
    case P::TutorialBulletFull: return 100201;
    case P::TutorialBulletFullSc: return 100202;
    case P::TutorialBulletFull3rd: return 100203;
    case P::TutorialBulletWind: return 100401;
    case P::TutorialBulletWindSc: return 100402;
    case P::TutorialBulletWind3rd: return 100403;
    default: return 0;
    }
}

void TutorialStandInPhase::Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) {
    if (NextPhase(_phase) < 0) return;
    const int stage = RequiredStage(_phase);
    // On another stage nothing is subscribed or saved, so the record stays as it was and a later
    // Begin can still pick the phase up.
    if (stage != 0 && SectionManager::Instance().CurLevelId() != stage) return;
    TutorialPhaseBase::Begin(tpl, manager);
    IsProcessingTutorial = false;  // nothing is on screen, so the back key stays free
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin += engine::Handler::Of(this, &TutorialStandInPhase::OnGameWin);
    if (EndsOnLoss(_phase)) hub.OnGameLose += engine::Handler::Of(this, &TutorialStandInPhase::OnGameLose);
    _registered = true;
}

void TutorialStandInPhase::Close() {
    Unregister();
    TutorialPhaseBase::Close();
}

void TutorialStandInPhase::Teardown() {
    Unregister();
    TutorialPhaseBase::Teardown();
}

void TutorialStandInPhase::OnGameWin(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    Finish();
}

void TutorialStandInPhase::OnGameLose(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs*) {
    Finish();
}

void TutorialStandInPhase::Finish() {
    const int next = NextPhase(_phase);
    // The next phase is saved at step 0, so it starts from its beginning. Close comes last and
    // drops both handlers, so a further battle end cannot advance the chain twice.
    TutorialManager::TutorialSave(next, 0, false);
    GlobalMiscData::TutorialPhase(next);
    Close();
}

void TutorialStandInPhase::Unregister() {
    // Close and Teardown both come through here; the second call finds the flag down and returns.
    if (!_registered) return;
    _registered = false;
    auto& hub = PVEGameEvents::Instance();
    hub.OnGameWin -= engine::Handler::Of(this, &TutorialStandInPhase::OnGameWin);
    hub.OnGameLose -= engine::Handler::Of(this, &TutorialStandInPhase::OnGameLose);
}
