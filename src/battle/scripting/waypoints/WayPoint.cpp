/*
 * Supplies a route point's marker colour, its position and rotation taken from its own transform,
 * and the field names its values are stored under.
 */
#include "battle/scripting/waypoints/WayPoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WayPoint = engine::ComponentRegistry::Register<WayPoint>("WayPoint");
}

engine::Color WayPoint::GetPointColor() const {
    // Yellow when isCyan is set, opaque black otherwise.
    return isCyan ? engine::Color{1, 0.92f, 0.016f, 1} : engine::Color{0, 0, 0, 1};
}

engine::Vector3 WayPoint::GetPosition() const {
    return transform().position();
}

engine::Quaternion WayPoint::GetRotation() const {
    return transform().rotation();
}

void WayPoint::Serialize(engine::Fields& f) {
    f.Field("RotateOffsetY", RotateOffsetY);
    f.Field("AttackTarget", AttackTarget);
    f.Field("isCyan", isCyan);
    f.Field("index", index);
}
