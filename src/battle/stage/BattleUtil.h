#pragma once
// Small battle tests nothing in the battle flows calls yet.
namespace Wexlo {
class AIAgent;
}

class BattleUtil {
public:
    // Whether the local player holds enough energy for its first weapon skill (RPG or lightning).
    static bool checkEnergy(Wexlo::AIAgent* agent);
};
