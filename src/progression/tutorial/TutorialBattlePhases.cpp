/*
 * Makes a new lesson object for a battle phase number and hands ownership to the caller, who still
 * has to begin it.
 */
#include "progression/tutorial/TutorialBattlePhases.h"

#include "progression/tutorial/TutorialBodyArmor.h"
#include "progression/tutorial/TutorialHeartbeat.h"
#include "progression/tutorial/TutorialPhase.h"
#include "progression/tutorial/TutorialShoot.h"

std::unique_ptr<TutorialPhaseBase> CreateTutorialBattlePhase(int phase) {
    switch (static_cast<TutorialPhase>(phase)) {
        case TutorialPhase::TutorialShoot: return std::make_unique<TutorialShoot>();
        case TutorialPhase::TutorialHeartbeat: return std::make_unique<TutorialHeartbeat>();
        case TutorialPhase::TutorialBodyArmor: return std::make_unique<TutorialBodyArmor>();
        // Number 12, for example, ends here, so callers must expect null.
        default: return nullptr;
    }
}
