#pragma once
// The energy counter of the top bar: one cell per energy point, coloured by the player's energy, a
// countdown to the next point while none is left, and a button that opens the energy purchase
// below the cap. It only mirrors the player's energy; the top bar tells it when that changes.
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TiliMag : public engine::Behaviour {
public:
    TiliMag();

    // --- what the top bar calls ---
    // ChangeTili with the player's current energy.
    void Refresh();
    // Cells 0 .. count - 1 filled, the rest empty; the countdown shows only while the energy is 0.
    void ChangeTili(int count);
    // The counter reacts and its "+" shows only while `active` (false in battle).
    void BattleHide(bool active);

    // The player's energy now; 0 before sign-in.
    static int PlayerEp();

    // --- button ---
    // Opens the energy purchase below the cap; nothing at the cap.
    void OnClickButton();

    // --- bus handler ---
    // [seconds to the next point (double)]: the countdown text.
    MaybeOptions OnChangeTime(bool hasCallBack, const MaybeOptions& options);

    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Image>> tiliCell;  // one per energy point, in order
    engine::Ref<engine::Text> time;                    // countdown to the next point
    engine::Color active{1, 1, 1, 1};                  // a filled cell
    engine::Color nonActive{0.3f, 0.3f, 0.3f, 1};      // an empty cell
    engine::Ref<engine::SceneObject> add;              // the "+" beside the counter

private:
    int tracedCount_ = -1;  // the energy last traced, so a redraw of the same says nothing
};
