#pragma once
// A place a unit occupies: free, reserved by a walking unit, or used.
#include "battle/scripting/waypoints/WayPoint.h"
#include "engine/core/Object.h"

class ActionController;

class AttackPoint : public WayPoint {
public:
    engine::Color GetPointColor() const override { return {1, 0, 0, 1}; }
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
