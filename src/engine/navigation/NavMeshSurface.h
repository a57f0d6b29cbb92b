#pragma once
// A box of the level, centred on its object, whose walkable mesh Recast builds from the static
// colliders inside it (enabled solid colliders on active objects of the surface's layers with no
// body on them or their parents) and the level's off-mesh links. The mesh is built when the surface
// starts (the scene's load) or at the first query before that; BuildNavMesh builds it again.
// A level without any surface is walkable everywhere.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class NavMeshData;

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;
    // Live surfaces, creation order.
    static const std::vector<NavMeshSurface*>& All();
    void Start() override;
    void Serialize(Fields& f) override;

    // Builds the mesh from what the level holds now; false (and no mesh) when nothing walkable is found.
    bool BuildNavMesh();
    // The built mesh, building it first if it never was; null when it holds nothing walkable.
    std::shared_ptr<NavMeshData> data();

    Vector3 size{10, 2, 10};  // metres, world axes
    int layerMask = -1;       // the colliders' layers it is built from
    // The walker it is built for, metres and degrees: the mesh keeps this far from walls, passes
    // under this much headroom, steps up this much and climbs slopes up to this angle.
    float agentRadius = 0.4f;
    float agentHeight = 2;
    float agentClimb = 0.4f;
    float maxSlope = 45;
    float voxelSize = 0.1f;  // metres; finer follows walls closer and builds slower

private:
    std::shared_ptr<NavMeshData> data_;
    bool built_ = false;
};

}  // namespace engine
