#pragma once
// The cover positions of the two sides of a versus scene: numbered for the network and handed out.
#include <vector>

#include "engine/core/Behaviour.h"

class Bunker;

namespace Wexlo {
class AIAgent;
}

class PvpGameRoutine : public engine::Behaviour {
public:
    // The covers under "Scene_1/Bunkers<side><sidePos>"; none when that child is missing.
    std::vector<Bunker*> GetBunkers(int side, int sidePos) const;
    // Network ids from 401 on, counting on across the sides.
    void InitNetID();
    void SetPos(int side, int sidePos, int bunkerIdex, int mode, Wexlo::AIAgent* app);
    Bunker* GetRandomBunker(int side, int sidePos) const;

    void Serialize(engine::Fields& f) override;

    int _pvpMaxPlayer1Side = 1;      // players a side
    int _pvpMaxBunkerCount1Side = 4; // covers a position
};
