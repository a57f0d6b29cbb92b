/*
 * Finds the covers of a versus scene by child path, numbers them and moves agents to them. The
 * lookups share SidePath, so the scene's child names must match the text it builds. A missing
 * child or component ends in an empty list, a null or no move.
 */
#include "battle/stage/PvpGameRoutine.h"

#include <string>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/player/Bunker.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_PvpGameRoutine = engine::ComponentRegistry::Register<PvpGameRoutine>("PvpGameRoutine");

constexpr int kFirstNetID = 401;

std::string SidePath(int side, int sidePos) {
    // The two digits stand side by side: side 1, position 0 gives "Scene_1/Bunkers10".
    return "Scene_1/Bunkers" + std::to_string(side) + std::to_string(sidePos);
}
}  // namespace

std::vector<Bunker*> PvpGameRoutine::GetBunkers(int side, int sidePos) const {
    engine::Transform* child = gameObject()->transform().Find(SidePath(side, sidePos));
    if (!child) return {};
    return child->gameObject()->GetComponentsInChildren<Bunker>(true);
}

void PvpGameRoutine::InitNetID() {
    // Replaces the loaded value, so one position a side is numbered, Bunkers00 before Bunkers10.
    _pvpMaxPlayer1Side = 1;
    int next = kFirstNetID;
    // Ids follow the visiting order: with four covers on each side, side 0 gets 401 to 404 and
    // side 1 gets 405 to 408. Adding a cover to side 0 shifts the ids of side 1.
    for (int side = 0; side < 2; ++side)
        for (int pos = 0; pos < _pvpMaxPlayer1Side; ++pos)
            for (Bunker* bunker : GetBunkers(side, pos)) bunker->RegisterNetID(next++);
}

void PvpGameRoutine::SetPos(int side, int sidePos, int bunkerIdex, int /*mode*/, Wexlo::AIAgent* app) {
    // The count is the divisor below, so zero must not get past here.
    if (!app || _pvpMaxBunkerCount1Side <= 0) return;
    // The index wraps round: 5 with four covers leads to Bunker1.
    std::string path = SidePath(side, sidePos) + "/Bunker" + std::to_string(bunkerIdex % _pvpMaxBunkerCount1Side);
    if (engine::Transform* t = gameObject()->transform().Find(path))
        if (auto* bunker = t->gameObject()->GetComponent<Bunker>()) app->Teleport(bunker);
}

Bunker* PvpGameRoutine::GetRandomBunker(int side, int sidePos) const {
    // The index follows the position digits directly, without "/Bunker".
    std::string path = SidePath(side, sidePos) + std::to_string(engine::Random::Range(0, 4));
    engine::Transform* t = gameObject()->transform().Find(path);
    return t ? t->gameObject()->GetComponent<Bunker>() : nullptr;
}

void PvpGameRoutine::Serialize(engine::Fields& f) {
    f.Field("_pvpMaxPlayer1Side", _pvpMaxPlayer1Side);
    f.Field("_pvpMaxBunkerCount1Side", _pvpMaxBunkerCount1Side);
}
