#pragma once
// The walk along a path of way points to the start of the next stage section; every node passed
// runs its way-point triggers.
#include "battle/actors/player/WayPointMover.h"

class BunkerPathMover : public WayPointMover {
public:
    void Init(PVEMoveAgent* agent) override { WayPointMover::Init(agent); }
    void Start(const MoveRequest& request) override;
    void Update() override;
    void Stop() override;

    int _wayPointIndex = 0;
};
