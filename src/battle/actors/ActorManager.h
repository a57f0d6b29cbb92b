#pragma once
// The actor registry. Only the local player exists so far.
#include "battle/actors/Pawn.h"
#include "engine/core/Object.h"

namespace Wexlo {

// placeholder: the registry of actors comes with actors and AI.
class ActorManager {
public:
    static ActorManager& Instance();

    // The player's pawn; null outside battles.
    Pawn* LocalPlayer() const { return _localPlayer.get(); }
    void LocalPlayer(Pawn* pawn) { _localPlayer = pawn; }

private:
    engine::Ref<Pawn> _localPlayer;
};

}  // namespace Wexlo
