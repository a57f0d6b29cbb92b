#include "engine/physics/Collider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<BoxCollider>("BoxCollider") &&
                        ComponentRegistry::Register<SphereCollider>("SphereCollider") &&
                        ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
}  // namespace

void Collider::Serialize(Fields& f) {
    f.Field("isTrigger", isTrigger);
}

void BoxCollider::Serialize(Fields& f) {
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("size", size);
}

void SphereCollider::Serialize(Fields& f) {
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("radius", radius);
}

void CapsuleCollider::Serialize(Fields& f) {
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("radius", radius);
    f.Field("height", height);
}

}  // namespace engine
