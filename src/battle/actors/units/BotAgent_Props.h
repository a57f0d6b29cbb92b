#pragma once
// The prop carrier: walks its spawn point's route and ends at its last point.
#include "battle/actors/units/BotAgent.h"

class BotAgent_Props : public BotAgent {
public:
    void OnBorn() override;
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* point, const Options& options) override;
};
