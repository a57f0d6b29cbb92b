#pragma once
// A point of the level that units walk to; the base of attack, jump and spawn points.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

class WayPoint : public engine::Behaviour {
public:
    // The colour of the editor marker.
    virtual engine::Color GetPointColor() const;
    virtual engine::Vector3 GetPosition() const;
    virtual engine::Quaternion GetRotation() const;
    virtual void OnReached(engine::SceneObject* /*sender*/) {}
    void Serialize(engine::Fields& f) override;

    float RotateOffsetY = 0;
    int AttackTarget = 0;  // the target kind a helicopter's attack trigger hands on
    bool isCyan = false;
    int index = 0;         // position in its route
};
