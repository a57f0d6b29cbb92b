/*
 * Turns on the red image of the sniper crosshair at a cast and remembers it in `scan`, which
 * CanUse reads.
 */
#include "battle/scripting/skills/player/ArmorPiercing.h"

#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_ArmorPiercing = engine::ComponentRegistry::Register<ArmorPiercing>("ArmorPiercing");
}  // namespace

void ArmorPiercing::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "ArmorPiercing");
    // Set before the UI lookup, so the cast counts as used even if no crosshair is found. No
    // method here returns it to Close.
    scan = Scan::Open;
    PVEUIManager* ui = PVEUIManager::Instance();
    CrosshairManager* crosshairs = ui ? ui->crosshairMng.get() : nullptr;
    if (Crosshair_Snipe* scope = crosshairs ? crosshairs->CS.get() : nullptr) scope->OpenOrCloseRedImage(true);
}

bool ArmorPiercing::CanUse() const { return HSkillRoutine::CanUse() && scan == Scan::Close; }
