#pragma once
// A box of the level's walkable area, centred on its object. A level without any surface is
// walkable everywhere.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;
    static const std::vector<NavMeshSurface*>& All();
    // Inside an active surface, or anywhere when the level has none.
    static bool IsWalkable(const Vector3& position);
    void Serialize(Fields& f) override;

    Vector3 size{10, 2, 10};  // metres, world axes
};

}  // namespace engine
