#include "progression/tutorial/TutorialBattlePhases.h"

#include "progression/tutorial/TutorialPhaseBase.h"

// placeholder: the shooting, heartbeat and body-armour lessons (phases 1, 3 and 11).
std::unique_ptr<TutorialPhaseBase> CreateTutorialBattlePhase(int /*phase*/) {
    return nullptr;
}
