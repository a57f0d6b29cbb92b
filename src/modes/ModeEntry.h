#pragma once
// The road every mission-map panel takes into battle: the energy check, the energy clock restarted
// when the player enters with full energy, the start request's success (a one-second fade to black,
// the lobby music off, the stage's scene through the loading page), and the part-upgrade shortcut
// each panel carries.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ServiceUtil.h"

namespace Wexlo {
class StageLevel;
}

class ModeEntry {
public:
    // --- energy ---
    // Enough energy, or an infinite-energy period runs; otherwise the energy pop-up opens.
    static bool CheckEnergy(int need = 1);
    // With full energy and the server time known, the energy clock starts from now (before the start
    // request is built, since the time service answers at once).
    static void StartEpClockIfFull();
    // The server-time answer: record 301 from this second and the clock's next point one energy
    // period on.
    static void OnEpClockStart(const std::string& timeText);
    // Static value 3 x (1 - static value 26), truncated to whole seconds.
    static int EnergyPeriod();

    // --- the start request's answer ---
    // For the stage captured at the request: the mask fades in over 1 s, then the lobby music stops
    // and the stage's scene loads; without a stage row the mask stays up.
    static ServiceSuccess StartSuccess(int stageId);
    // The fade and scene change alone.
    static void FadeToStage(int stageId);
    // The same, with `onArrive` run on the stage row once the fade is over, before the scene changes.
    static void FadeToStage(int stageId, std::function<void(const Wexlo::StageLevel&)> onArrive);

    // --- the part-upgrade shortcut ---
    // Hidden without a finished part upgrade; else shows the count and opens that weapon's page.
    static void RefreshPartShortcut(engine::Button* button, engine::Text* count);
    // A weapon whose content is missing opens its weapon page, else its part page.
    static void OpenPartShortcut(int weaponId);

    // --- the shortcuts of the offers (their manager does not take them yet) ---
    static void NoHaveEp();
};
