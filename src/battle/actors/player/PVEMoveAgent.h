#pragma once
// The player's movement between cover positions: one mover per move kind, the active one run every
// frame; the movers report arrival, the turn after it and the start of the walk back to the agent.
#include <map>
#include <memory>
#include <vector>

#include "battle/actors/companions/Mover.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Bunker;
class BunkerMover;
class WayPoint;

namespace Wexlo {
class AIAgent;
}

class PVEMoveAgent : public engine::Behaviour {
public:
    enum class MoveType { NAVMESH = 0, BUNKER = 1, BUNKER_PATH = 2, BUNKER_ROUTE = 3 };
    enum class MoveDirectionType { UP = 0, LEFT = 1, RIGHT = 2 };
    using WayPointList = std::vector<engine::Ref<WayPoint>>;

    // The player's move description: its numbers come from the content, the agent keeps one.
    struct MoveInfo : Mover::MoveRequest {
        float MoveSpeed = 5;  // navigation speed of the nav-mesh, path and route movers
        float PreMoveRotateSpeed = 0, PostMoveRotateSpeed = 0;  // copied into the bunker mover
        float SlideDuration = 0.3f;                             // copied into the bunker mover
        float SlideWalkDuration = 0.2f;  // seconds of settling after the turn that ends a bunker move
        bool IsMoving = false;
        MoveDirectionType MoveDirection = MoveDirectionType::UP;
        engine::Vector3 destPos{0, 0, 0};  // of a nav-mesh move
        MoveType type = MoveType::NAVMESH;
        engine::Ref<Bunker> curBunker;  // the player's current bunker (the destination while moving)
        // Made by the caller; the path and route movers clear and drop it when their move ends.
        std::shared_ptr<WayPointList> wayPoints;

        // The content's numbers, as the field group `name` of the holder.
        void SerializeAs(engine::Fields& holder, const std::string& name);
    };

    // --- set-up ---
    // Builds one mover of each kind for the agent.
    void Init(Wexlo::AIAgent* player);

    // --- moves ---
    void StartMove(MoveInfo& info);
    // When a move was ever started the active mover stops; the callback is the agent's OnMoveEnd.
    void StopMove(bool needCallBack);
    // --- reports of the movers ---
    void OnMoveEnd();
    void OnGoEnd();
    void OnRateEnd();
    void StartMoveAni();
    // The direction flattened becomes the pawn's forward; `now` is not used.
    void RotateTo(const engine::Vector3& direction, bool now);

    // --- readers ---
    Wexlo::AIAgent* Owner() const { return _player.get(); }
    engine::Transform* CacheTransform() const;
    // A bunker move with a slide chosen.
    bool IsSliding() const;
    // A bunker move still turning before it departs.
    bool IsBunkerMoveTurning() const;
    Mover* ActiveMover() const { return _mover; }
    Mover* GetMover(MoveType type) const;
    BunkerMover* GetBunkerMover() const;
    MoveInfo* Info() const { return _info; }

    void Update() override;

    // --- state ---
    MoveType _moveType = MoveType::NAVMESH;
    engine::Vector3 _rotateDirection{0, 0, 0};

private:
    Mover* _mover = nullptr;   // points into cache
    MoveInfo* _info = nullptr;  // the agent's own description on this object, outlives the moves
    std::map<MoveType, std::unique_ptr<Mover>> cache;
    engine::Ref<Wexlo::AIAgent> _player;
};

using MoveInfo = PVEMoveAgent::MoveInfo;
