#pragma once
// The bomb setter: walks its route, counts down at its way point and blows up the scene's barrel
// when the count ends; killed before, it never fires.
#include "battle/actors/units/BotAgent.h"
#include "engine/core/Object.h"

class BarrelController;
class RoundIndicator;

class BotAgent_FixBomb : public BotAgent {
public:
    void OnBorn() override;
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* point, const Options& options) override;
    void OnDie(bool isSuicide) override;
    void AttachEvent() override { BotAgent::AttachEvent(); }
    void DetachEvent() override { BotAgent::DetachEvent(); }
    void OnTimeOver();
    void Serialize(engine::Fields& f) override;

    engine::Ref<BarrelController> barrel;  // the scene's bomb
    engine::Ref<RoundIndicator> _indicator;

private:
    int _timeOverHandler = 0;  // the ring's handler id; 0 when none
};
