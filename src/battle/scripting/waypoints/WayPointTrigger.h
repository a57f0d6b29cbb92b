#pragma once
// A script on a way point, run by every mover that reaches the point: the route follower, the
// vehicle and helicopter movers, the player's path mover and the ninja script.
#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
}
class WayPoint;

class WayPointTrigger : public engine::Behaviour {
public:
    // What a mover does on reaching `point`: every trigger on it, in component order, with the
    // point's WayPoint (none when it carries none) and the mover's own object; results ignored.
    // A trigger that pauses the mover does not stop the later ones.
    static void Dispatch(engine::SceneObject* point, engine::SceneObject* sender);

    // --- virtual operations, in slot order ---
    void Awake() override {}
    void Update() override {}
    // `sender` is the mover's object: a unit, a vehicle, a helicopter or the player's move agent.
    virtual bool OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* /*sender*/) { return true; }
    virtual void OnLevelEvent(int /*eventID*/) {}
};
