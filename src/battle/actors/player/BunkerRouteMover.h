#pragma once
// The walk along a route in a chosen direction; a move restarted the other way heads back to the
// node it was leaving. Route moves run no way-point triggers.
#include "battle/actors/player/WayPointMover.h"

class BunkerRouteMover : public WayPointMover {
public:
    void Init(PVEMoveAgent* agent) override { WayPointMover::Init(agent); }
    void Start(const MoveRequest& request) override;
    void Update() override;
    void Stop() override;

    int nowIndex = 0, nextIndex = 0, targetIndex = 0;
    bool isRightMove = false;
    bool isMovingPre = false;  // a route move was running when this one started
    PVEMoveAgent::MoveDirectionType directionType = PVEMoveAgent::MoveDirectionType::UP;
};
