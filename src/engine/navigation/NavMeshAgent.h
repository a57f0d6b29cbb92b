#pragma once
// A unit's walker over the walkable mesh. A destination gets a path of corners from Detour on the
// surface the agent stands on (at once: paths are never pending); an enabled, unstopped agent walks
// it corner to corner on game time, speeding up at its acceleration to its speed, turns toward its
// way at its angular speed and stops once strictly within the stopping distance of the path's end.
// Reaching an off-mesh link holds it on the link's start until the game completes the link, unless
// it traverses links by itself. Agents walk alone (no avoidance), so walks repeat exactly.
// In a level without any surface the walk is a straight line to the destination.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

class NavMeshData;

class NavMeshAgent : public Behaviour {
public:
    void Update() override;
    void OnDisable() override;
    void Serialize(Fields& f) override;

    // --- where it is ---
    // Within a small distance of a surface's mesh (anywhere when the level has none), or on a link.
    bool isOnNavMesh() const;

    // --- destination and path ---
    // False, and nothing changes, when the agent is not active and enabled, is off the mesh, or the
    // destination is (an unreachable one on the mesh gets the path to its nearest reachable point).
    // A new destination also ends a Stop.
    bool SetDestination(const Vector3& target);
    // The path's end: the destination as placed on the mesh.
    Vector3 destination() const { return destination_; }
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are found when the destination is set
    // Along the path from where the agent is; 0 without a path.
    float remainingDistance() const;
    // The path's corners, from where the agent stood when it was set to its end; a link's start and
    // end are two consecutive corners.
    const std::vector<Vector3>& pathCorners() const { return corners_; }

    // --- stop and resume (the path is kept) ---
    bool isStopped = false;
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    // --- movement settings ---
    float speed = 3.5f;          // metres per second
    float angularSpeed = 120;    // degrees per second
    float acceleration = 8;      // metres per second squared, from standing to its speed
    float stoppingDistance = 0;  // metres
    float radius = 0.5f;         // metres; in a level without surfaces, how near a link's start the way must pass
    bool autoRepath = true;
    bool autoTraverseOffMeshLink = true;
    int areaMask = -1;  // area 0 is the walkable mesh, area 2 the links
    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v);

    // --- off-mesh links ---
    bool isOnOffMeshLink() const { return link_.valid; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
    // Puts the agent on the link's end and lets it walk on.
    void CompleteOffMeshLink();

private:
    bool StraightPath(const Vector3& from, const Vector3& target);
    bool MeshPath(const Vector3& from, const Vector3& target);
    // In a level without surfaces: the link whose start this frame's step from `from` to `to` passes,
    // leading nearer the goal.
    OffMeshLink* LinkOnStep(const Vector3& from, const Vector3& to) const;
    void Turn(const Vector3& way, float dt);

    Vector3 destination_{0, 0, 0};
    bool hasPath_ = false;
    std::vector<Vector3> corners_;
    std::vector<bool> linkStarts_;  // per corner: a link leaves from it to the next corner
    size_t next_ = 0;               // the corner being walked to
    std::shared_ptr<NavMeshData> mesh_;  // the mesh the path lies on; none for a straight walk
    float speedNow_ = 0;
    Vector3 velocity_{0, 0, 0};
    OffMeshLinkData link_;
    const OffMeshLink* crossed_ = nullptr;  // the link just taken by a straight walk, not entered again
};

}  // namespace engine
