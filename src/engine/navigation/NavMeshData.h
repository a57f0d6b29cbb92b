#pragma once
// A surface's built mesh and its query object. Internal to the navigation facility: only its own
// sources (and the benchmark that times the raw library beside it) include Detour.
#include <cmath>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Types.h"

namespace engine {

// Polygon flags: the walkable mesh is area 0, off-mesh links are area 2 (an area mask bit each).
constexpr unsigned short kWalkFlag = 1 << 0;
constexpr unsigned short kLinkFlag = 1 << 2;
// How near the mesh a point must lie to count as on it: sideways and up or down, metres.
constexpr float kSnapSideways = 0.5f;
constexpr float kSnapHeight = 1.0f;
constexpr int kMaxPathPolys = 256;

class NavMeshData {
public:
    NavMeshData(dtNavMesh* mesh, dtNavMeshQuery* query) : mesh_(mesh), query_(query) {}
    ~NavMeshData() {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    // The polygon within the snap distance of `p` (0 when none), and the nearest point on it.
    dtPolyRef Nearest(const Vector3& p, const dtQueryFilter& filter, Vector3* onMesh) const {
        const float extents[3] = {kSnapSideways, kSnapHeight, kSnapSideways};
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusFailed(query_->findNearestPoly(&p.x, extents, &filter, &ref, nearest)) || !ref) return 0;
        // The query finds polygons by their bounds, so the nearest point may still lie farther off.
        const float dx = nearest[0] - p.x, dz = nearest[2] - p.z;
        if (dx * dx + dz * dz > kSnapSideways * kSnapSideways || std::abs(nearest[1] - p.y) > kSnapHeight) return 0;
        if (onMesh) *onMesh = Vector3(nearest[0], nearest[1], nearest[2]);
        return ref;
    }

private:
    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
};

}  // namespace engine
