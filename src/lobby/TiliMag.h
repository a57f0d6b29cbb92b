#pragma once
// The energy display of the top bar. Only what the top bar calls exists so far.
#include "engine/core/Behaviour.h"

// placeholder: the energy cells with their colours, the regeneration timer and the purchase button
// come with the lobby shell; until then the display keeps what it was told.
class TiliMag : public engine::Behaviour {
public:
    // Whether the display's button reacts and its add mark shows.
    void BattleHide(bool active) { interactive = active; }
    // Shows `count` filled energy cells.
    void ChangeTili(int count) { shownTili = count; }
    // Shows the player's current energy.
    void Refresh() {}

    int shownTili = 0;        // filled cells shown
    bool interactive = true;  // the button reacts and the add mark shows
};
