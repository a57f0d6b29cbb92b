#pragma once
// A unit's walker over the walkable area. There is no path finding: an enabled, unstopped agent
// walks straight to its destination at its speed on game time, turns toward its way at its
// angular speed and stops once strictly within the stopping distance. Crossing an off-mesh link holds it
// on the link until the game completes it (unless it traverses links by itself).
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/navigation/OffMeshLink.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    void Update() override;
    void OnDisable() override;
    void Serialize(Fields& f) override;

    // --- where it is ---
    bool isOnNavMesh() const;

    // --- destination and path ---
    // False, and nothing changes, when the agent is not active and enabled or is off the area.
    // A new destination also ends a Stop.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are straight lines, known at once
    // The straight distance to the destination; 0 without a path.
    float remainingDistance() const;

    // --- stop and resume (the path is kept) ---
    bool isStopped = false;
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    // --- movement settings ---
    float speed = 3.5f;          // metres per second
    float angularSpeed = 120;    // degrees per second
    float acceleration = 8;      // kept for callers; the straight walk starts at full speed
    float stoppingDistance = 0;  // metres
    float radius = 0.5f;         // metres; also how near a link's start the way must pass
    bool autoRepath = true;
    bool autoTraverseOffMeshLink = true;
    int areaMask = -1;
    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v) { velocity_ = v; }

    // --- off-mesh links ---
    bool isOnOffMeshLink() const { return link_.valid; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return link_; }
    // Puts the agent on the link's end and lets it walk on.
    void CompleteOffMeshLink();

private:
    // The link whose start this frame's step from `from` to `to` passes, leading nearer the goal.
    OffMeshLink* LinkOnStep(const Vector3& from, const Vector3& to) const;
    void Turn(const Vector3& way, float dt);

    Vector3 destination_{0, 0, 0};
    bool hasPath_ = false;
    Vector3 velocity_{0, 0, 0};
    OffMeshLinkData link_;
    const OffMeshLink* crossed_ = nullptr;  // the link just completed, not entered again on this path
};

}  // namespace engine
