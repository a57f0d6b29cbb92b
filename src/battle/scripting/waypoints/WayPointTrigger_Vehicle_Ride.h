#pragma once
// A vehicle parks, hidden, until the player boards it for a chase ("ResumeVehicle"); then it shows
// again, takes the player aboard and drives on.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "core/Options.h"
#include "engine/core/Object.h"

class AIPlayerChase;

class WayPointTrigger_Vehicle_Ride : public WayPointTrigger {
public:
    void Awake() override;
    void OnDestroy() override;
    // A vehicle parks; the local player's own mover reaching the point is the boarding.
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;

    engine::Ref<engine::SceneObject> _vehicleObject;
    engine::Ref<AIPlayerChase> _chasePlayer;  // the local player, when it is the chase-stage agent

private:
    MaybeOptions OnResumeVehicle(bool hasCallBack, const MaybeOptions& options);
};
