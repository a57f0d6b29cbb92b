#pragma once
// The player agent of chase stages: the ordinary player until a ride puts it on a vehicle seat,
// then every state shows the riding pose and the camera keeps its escape view.
#include "battle/actors/player/AIPlayer.h"

class AIPlayerChase : public AIPlayer {
public:
    enum class ChaseStatus { Normal = 0, Escape = 1 };

    // --- overrides, in slot order ---
    void OnFireAmmo(int cur, int total) override;
    void OnTaskEnter(AI_STATE state) override;

    // The ride is boarded: the walk stops without its arrival, and the escape starts for good.
    void ProceedToChaseBattal();
    bool IsChasing() const { return chaseStatus == ChaseStatus::Escape; }
    // Along the current cover's route, at once; the current cover stays.
    void RunAwayToTank();

    void Serialize(engine::Fields& f) override;

    ChaseStatus chaseStatus = ChaseStatus::Normal;
    float Escape_FOV = 40;  // degrees

private:
    void RidePose();
};
