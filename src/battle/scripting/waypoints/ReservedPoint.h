#pragma once
// A way point a unit can hold: free, reserved by a walking unit, or used. Attack and jump points
// keep the same reservation.
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/Object.h"

class ActionController;

class ReservedPoint : public WayPoint {
public:
    virtual void Clear();
    void Reserve(ActionController* ac);
    void Use(ActionController* ac);
    void UnUse() { Clear(); }

    bool Used() const { return _used; }
    bool WillBeUsed() const { return _willBeUsed; }
    void WillBeUsed(bool on) { _willBeUsed = on; }
    engine::SceneObject* WillUsedObj() const { return _willUsedObj.get(); }
    void WillUsedObj(engine::SceneObject* o) { _willUsedObj = o; }

    engine::Ref<ActionController> Owner;

protected:
    bool _used = false;
    bool _willBeUsed = false;
    engine::Ref<engine::SceneObject> _willUsedObj;
};
