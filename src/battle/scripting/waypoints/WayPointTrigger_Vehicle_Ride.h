#pragma once
// A vehicle parks, hidden, until the player boards it for a chase ("ResumeVehicle"); then it shows
// again, takes the player aboard and drives on.
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "core/Options.h"
#include "engine/core/Object.h"

class AIPlayer;

class WayPointTrigger_Vehicle_Ride : public WayPointTrigger {
public:
    void Awake() override;
    void OnDestroy() override;
    // A vehicle parks; the local player's own mover reaching the point is the boarding.
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override;

    engine::Ref<engine::SceneObject> _vehicleObject;
    // placeholder: AIPlayerChase (the chase-stage player) is the rider; until it comes no local player
    // is one, so nobody boards and the chase battle does not start.
    engine::Ref<AIPlayer> _chasePlayer;

private:
    MaybeOptions OnResumeVehicle(bool hasCallBack, const MaybeOptions& options);
};
