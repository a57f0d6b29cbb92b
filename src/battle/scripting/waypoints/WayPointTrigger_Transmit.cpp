/*
 * Arrival, at once or after a delay, clears the combo display, resets the temporary data and has
 * the TaskLevel proceed along the configured route.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Transmit.h"

#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskLevel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WayPointTrigger_Transmit =
    engine::ComponentRegistry::Register<WayPointTrigger_Transmit>("WayPointTrigger_Transmit");
constexpr int kStagePass = 1;
}  // namespace

void WayPointTrigger_Transmit::Awake() { RegisterMethod("Transmit", [this] { Transmit(); }); }

bool WayPointTrigger_Transmit::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) {
    // With a zero or negative delay the whole change runs inside this call, before OnTrigger
    // returns.
    if (delayTime > 0)
        Invoke("Transmit", delayTime);
    else
        Transmit();
    return true;
}

void WayPointTrigger_Transmit::Transmit() {
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->ClearComboInfo();
    // The reset comes before ProceedToNextStage, so it cannot wipe temporary data written during
    // that call.
    PVEGameManager::Instance().DataManager().ResetTempData();
    // Without a level the clearing above has still happened, but no stage follows.
    if (TaskLevel* level = TaskLevel::Instance()) level->ProceedToNextStage(nextStageRoute.get(), kStagePass);
}

void WayPointTrigger_Transmit::Serialize(engine::Fields& f) {
    f.Ref("nextStageRoute", nextStageRoute);
    f.Field("delayTime", delayTime);
}
