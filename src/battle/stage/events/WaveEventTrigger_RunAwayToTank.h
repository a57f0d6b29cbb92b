#pragma once
// A chase stage's boarding call: on its level event the chase-stage player runs along his cover's
// route, whose ride point takes him aboard the waiting vehicle ("ResumeVehicle").
#include "battle/stage/events/WaveEventTrigger.h"

class WaveEventTrigger_RunAwayToTank : public WaveEventTrigger {
public:
    // Only the chase-stage agent runs; any other player stays in cover.
    void OnWaveDeadTrigger() override;
};
