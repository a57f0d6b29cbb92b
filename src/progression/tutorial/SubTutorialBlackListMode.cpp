/*
 * Calls ShowMask with 0 once the overlay is placed.
 */
#include "progression/tutorial/SubTutorialBlackListMode.h"

#include "progression/tutorial/TutorialExcute.h"

void SubTutorialBlackListMode::OnPlaced() {
    if (tutorialExcute) tutorialExcute->ShowMask(0);
}
