#pragma once
// placeholder: the skill lessons (phases 5, 7, 8) and the bullet-drop and wind lessons (phases 12 to
// 14, 16 to 18). Until they exist this phase shows nothing and, when its battle ends as the lesson
// would, writes the record of the next phase, so a new player's chain goes on.
#include "battle/stage/PVEGameEvents.h"
#include "progression/tutorial/TutorialPhaseBase.h"

class TutorialStandInPhase : public TutorialPhaseBase {
public:
    explicit TutorialStandInPhase(int phase) : _phase(phase) {}

    void Begin(const engine::TemplatePtr& tpl, TutorialManager* manager) override;
    void Close() override;
    void Teardown() override;

    // The phase that follows `phase` in the chain, and whether a lost battle ends it too; -1 for a
    // phase the stand-in does not cover.
    static int NextPhase(int phase);
    static bool EndsOnLoss(int phase);
    // The stage the phase needs, 0 for any.
    static int RequiredStage(int phase);

private:
    void OnGameWin(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);
    void OnGameLose(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);
    void Finish();
    void Unregister();

    int _phase;
    bool _registered = false;
};
