#pragma once
// The battle lessons' phase objects, by phase number.
#include <memory>

class TutorialPhaseBase;

// Phases 1, 3 and 11; none for any other number.
std::unique_ptr<TutorialPhaseBase> CreateTutorialBattlePhase(int phase);
