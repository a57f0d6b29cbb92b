#include "battle/scripting/objects/BlastHelpers.h"

#include "battle/actors/bases/Pawn.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace blast {

void SpawnEffect(const std::string& path, const engine::Vector3& at, float seconds) {
    if (path.empty()) return;
    if (engine::SceneObject* fx = PoolUtils::Spawn(path, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(fx, seconds, EPoolType::Effect);
}

bool AddOnce(std::vector<engine::Ref<Pawn>>& hit, Pawn* pawn) {
    for (auto& p : hit)
        if (p.get() == pawn) return false;
    hit.emplace_back(pawn);
    return true;
}

void Trace(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit) {
    std::string victims;
    for (auto& p : hit)
        if (p) victims += (victims.empty() ? "" : ", ") + p->gameObject()->name();
    engine::Trace::Line("battle", "blast " + name + " hits [" + victims + "]");
}

}  // namespace blast
