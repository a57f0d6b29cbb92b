/*
 * Turns the static colliders in a box of the level into a Detour navigation mesh. Shapes are
 * collected from the scene's roots as world-space triangles, voxelised by Recast, reduced to
 * polygons and packed with the off-mesh links into Detour's format. Each stage reads what the one
 * before it produced, so their order is fixed, and a stage that fails leaves the surface without a
 * mesh. The result is held by a shared pointer: a caller that still holds the old mesh keeps it
 * alive while a rebuild puts another in its place.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
const bool registered_NavMeshSurface = ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");

// Allocated once and not freed, so surfaces destroyed while the program exits can still take
// themselves out.
std::vector<NavMeshSurface*>& Live_NavMeshSurface() {
    static auto* all = new std::vector<NavMeshSurface*>;
    return *all;
}

// Triangles in world space, wound so that each faces away from its solid's centre (Recast takes a
// triangle's walkability from its normal).
struct Geometry {
    // Three floats per vertex.
    std::vector<float> verts;
    // Three vertex numbers per triangle, counted in vertices and not in floats.
    std::vector<int> tris;

    // Appends one solid, shifting its indices past the vertices already there. The winding test
    // holds only for a convex solid with `centre` inside it, where an outward normal points away
    // from the centre on each face.
    void Convex(const std::vector<Vector3>& points, const std::vector<int>& indices, const Vector3& centre) {
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector3& p : points) verts.insert(verts.end(), {p.x, p.y, p.z});
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Vector3 n = glm::cross(points[b] - points[a], points[c] - points[a]);
            // For a unit box at the origin, face 0, 1, 3 lies at z = -0.5 but its normal comes out
            // as +z; the dot product is -0.5, so it becomes 0, 3, 1 and faces -z. The test uses
            // the transformed points, so mirrored objects come out right too.
            if (glm::dot(n, (points[a] + points[b] + points[c]) / 3.0f - centre) < 0) std::swap(b, c);
            tris.insert(tris.end(), {base + a, base + b, base + c});
        }
    }

    void Box(const Transform& t, const Vector3& centre, const Vector3& size) {
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose the side on x, y and z: corner 5 (binary 101) is +x, -y, +z.
            const Vector3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
            corners.push_back(t.TransformPoint(centre + size * sign));
        }
        // Two triangles per face; their winding is mixed, which Convex evens out.
        static const std::vector<int> faces = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                               2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
        Convex(corners, faces, t.TransformPoint(centre));
    }

    // A capsule along `axis` (a sphere when `half` is 0): rings of latitude, the upper half raised by
    // `half` and the lower lowered by it.
    void Capsule(const Vector3& centre, const Quaternion& rotation, float radius, float half) {
        // Nine latitudes 22.5 degrees apart, with the middle one doubled, give 10 rings of 12
        // points. `radius` and `half` must already be in world units, as the points are only
        // rotated and moved.
        constexpr int kRings = 8, kSides = 12;
        const float pi = std::numbers::pi_v<float>;
        std::vector<Vector3> points;
        auto ring = [&](float lat, float lift) {
            for (int s = 0; s < kSides; ++s) {
                const float lon = 2 * pi * s / kSides;
                const Vector3 local(radius * std::cos(lat) * std::cos(lon), radius * std::sin(lat) + lift,
                                    radius * std::cos(lat) * std::sin(lon));
                points.push_back(centre + rotation * local);
            }
        };
        for (int k = 0; k <= kRings; ++k) {
            const float lat = -pi / 2 + pi * k / kRings;
            // At k = 4 the latitude is 0, and the equator is laid down twice, once for each half;
            // the band between the two rings is the capsule's straight wall. With `half` 0 the
            // rings coincide and that band has no area.
            if (2 * k == kRings) {
                ring(lat, -half);
                ring(lat, half);
            } else {
                ring(lat, 2 * k < kRings ? -half : half);
            }
        }
        std::vector<int> indices;
        const int rings = static_cast<int>(points.size()) / kSides;
        for (int r = 0; r + 1 < rings; ++r)
            for (int s = 0; s < kSides; ++s) {
                // The remainder joins side 11 back to side 0 and closes the ring.
                const int a = r * kSides + s, b = r * kSides + (s + 1) % kSides;
                indices.insert(indices.end(), {a, b, b + kSides, a, b + kSides, a + kSides});
            }
        Convex(points, indices, centre);
    }
};

float MaxAbs_NavMeshSurface(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

// A collider that never moves: no body on its object or above it.
bool Static(const Collider& c) {
    // Any Rigidbody on the way up to the root rules the collider out, whatever its settings.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Rigidbody>()) return false;
    return true;
}

// Adds the collider's shape in world space; a collider of another type adds nothing.
void AddCollider(Geometry& g, const Collider& c) {
    const Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        g.Box(t, box->center, box->size);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere stays a sphere under uneven scale and takes the largest axis: radius 0.5 at
        // scale (1, 2, -3) gives 1.5.
        const float r = sphere->radius * std::max(MaxAbs_NavMeshSurface(scale.x, scale.y), std::abs(scale.z));
        g.Capsule(t.TransformPoint(sphere->center), t.rotation(), r, 0);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        const float r = capsule->radius * MaxAbs_NavMeshSurface(scale.x, scale.z);
        // The height includes both caps, so height 2 with radius 0.5 at scale 1 leaves a half
        // length of 0.5. A capsule shorter than its caps is clamped to 0 and becomes a sphere.
        const float half = std::max(0.0f, capsule->height * std::abs(scale.y) / 2 - r);
        g.Capsule(t.TransformPoint(capsule->center), t.rotation(), r, half);
    }
}

void Collect_NavMeshSurface(Geometry& g, const SceneObject& obj, int layerMask) {
    // An inactive object ends the whole branch, while the layer test below skips only the object's
    // own colliders and its children are still visited.
    if (!obj.activeInHierarchy()) return;
    if (layerMask & (1 << obj.layer()))
        for (const Collider* c : obj.GetComponents<Collider>())
            if (c->enabled() && !c->isTrigger && Static(*c)) AddCollider(g, *c);
    for (const SceneObject* child : obj.transform().children()) Collect_NavMeshSurface(g, *child, layerMask);
}

bool Inside(const Vector3& p, const float* bmin, const float* bmax) {
    return p.x >= bmin[0] && p.y >= bmin[1] && p.z >= bmin[2] && p.x <= bmax[0] && p.y <= bmax[1] &&
           p.z <= bmax[2];
}

// Makes a Recast free function into a deleter type, so each early return in the build releases
// what was allocated up to there.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
}  // namespace

NavMeshSurface::NavMeshSurface() {
    Live_NavMeshSurface().push_back(this);
}

NavMeshSurface::~NavMeshSurface() {
    auto& all = Live_NavMeshSurface();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<NavMeshSurface*>& NavMeshSurface::All() {
    return Live_NavMeshSurface();
}

// The mesh itself is not among the fields; it is built anew from the colliders.
void NavMeshSurface::Serialize(Fields& f) {
    f.Field("size", size);
    f.Field("layerMask", layerMask);
    f.Field("agentRadius", agentRadius);
    f.Field("agentHeight", agentHeight);
    f.Field("agentClimb", agentClimb);
    f.Field("maxSlope", maxSlope);
    f.Field("voxelSize", voxelSize);
}

void NavMeshSurface::Start() {
    if (!built_) BuildNavMesh();
}

std::shared_ptr<NavMeshData> NavMeshSurface::data() {
    // A failed build counts as built too, so a surface with nothing walkable returns null here
    // without repeating the work at each query.
    if (!built_) BuildNavMesh();
    return data_;
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before any work, so every return below, failed or not, leaves the surface marked as
    // built.
    built_ = true;
    data_.reset();
    const Vector3 centre = transform().position();
    // The box takes only the object's position; its rotation and scale play no part.
    const Vector3 lo = centre - size * 0.5f, hi = centre + size * 0.5f;

    Geometry g;
    for (const SceneObject* root : SceneObject::RootObjects()) Collect_NavMeshSurface(g, *root, layerMask);
    if (g.tris.empty()) return false;
    const int nverts = static_cast<int>(g.verts.size() / 3), ntris = static_cast<int>(g.tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = voxelSize;
    // Voxels are half as high as they are wide, which makes steps and headroom finer than the
    // ground plan.
    cfg.ch = voxelSize / 2;
    cfg.walkableSlopeAngle = maxSlope;
    // Agent sizes become voxel counts, rounded against the agent: headroom and radius up, climb
    // down. The defaults (cs 0.1, ch 0.05) give 40 voxels of height, 8 of climb and 4 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells: at 0.1 m, regions below 64 cells (0.64 square metres) are dropped
    // when isolated, and those below 400 (4 square metres) are merged into neighbours where
    // possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is also the most vertices Detour accepts in a polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Areas start at 0, not walkable, and only triangles within the slope limit are marked. Steep
    // ones are rasterised all the same, so walls still block.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.verts.data(), nverts, g.tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, g.verts.data(), nverts, g.tris.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return false;
    // This filter adds walkable spans, such as kerbs within the climb height, so it runs before
    // the two that take away ledges and spots without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    // Erosion comes before the distance field and the regions because both work from the areas it
    // shrinks; the regions in turn need the distance field.
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return false;
    Contours contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return false;
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return false;
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return false;
    // Recast leaves the flags at 0, and Detour's default query filter passes no polygon without a
    // flag.
    for (int i = 0; i < pmesh->npolys; ++i) {
        pmesh->areas[i] = 0;
        pmesh->flags[i] = kWalkFlag;
    }

    // The level's links whose both ends lie inside, one way from start to end.
    std::vector<float> linkVerts, linkRadii;
    // These arrays run in parallel with one entry per link, except linkVerts, which holds six
    // floats for each.
    std::vector<unsigned char> linkDirs, linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;
    for (const OffMeshLink* link : OffMeshLink::All()) {
        if (!link->isActiveAndEnabled() || !Inside(link->startPoint, cfg.bmin, cfg.bmax) ||
            !Inside(link->endPoint, cfg.bmin, cfg.bmax))
            continue;
        const Vector3 &s = link->startPoint, &e = link->endPoint;
        linkVerts.insert(linkVerts.end(), {s.x, s.y, s.z, e.x, e.y, e.z});
        // Wide enough to reach the mesh from a link placed against a wall it was eroded from.
        linkRadii.push_back(2 * agentRadius);
        // 0 makes the connection one way.
        linkDirs.push_back(0);
        linkAreas.push_back(2);
        linkFlags.push_back(kLinkFlag);
        // Numbers the accepted links 0, 1, 2 and so on; skipped links take no number, so this is
        // not an index into OffMeshLink::All().
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    }

    // The parameters only borrow their arrays, so the meshes and link vectors must live until
    // dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(linkIds.size());
    // Metres here, unlike the voxel counts in cfg.
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentClimb;
    // The polygon vertices are stored as voxel offsets from these bounds, so the bounds must come
    // from the same mesh.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return false;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds; until then it is freed here
    // by hand.
    if (!mesh || dtStatusFailed(mesh->init(navData, navDataSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        dtFreeNavMesh(mesh);
        return false;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The query can use up to 2048 search nodes. It refers to the mesh, so on failure it is freed
    // first, and freeing the mesh releases navData with it.
    if (!query || dtStatusFailed(query->init(mesh, 2048))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        return false;
    }
    data_ = std::make_shared<NavMeshData>(mesh, query);
    return true;
}

}  // namespace engine
