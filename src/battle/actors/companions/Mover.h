#pragma once
// Common base of the player's movers between cover positions: the move state and the operations
// each mover fills in. The player's move agent owns its movers and drives them.
class PVEMoveAgent;

class Mover {
public:
    enum class MoveState {
        MoveState_PreMoving = 0,
        MoveState_Moving = 1,
        MoveState_PostMoving = 2,
        MoveState_Crouch = 3,
        MoveState_UnMoving = 4
    };
    // The request a mover starts with; each mover reads its own kind.
    struct MoveRequest {
        virtual ~MoveRequest() = default;
    };

    virtual ~Mover() = default;
    virtual void Init(PVEMoveAgent* agent) { _moveAgent = agent; }
    virtual bool IsMoving() const { return curMoveState != MoveState::MoveState_UnMoving; }
    virtual MoveState GetMoveState() const { return curMoveState; }
    virtual void Start(const MoveRequest& /*request*/) {}
    virtual void Update() {}
    virtual void Stop() {}

    MoveState CurMoveState() const { return curMoveState; }

protected:
    MoveState curMoveState = MoveState::MoveState_UnMoving;
    // The owning move agent outlives its movers, so a plain pointer back is safe here.
    PVEMoveAgent* _moveAgent = nullptr;
};
