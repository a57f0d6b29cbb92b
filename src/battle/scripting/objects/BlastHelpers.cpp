/*
 * Spawns a pooled effect, collects the pawns a blast hits without duplicates, and writes the
 * result to the battle trace. Both Trace overloads read the kind of list AddOnce fills and build
 * the same opening text; the longer one adds the radius and the point.
 */
#include "battle/scripting/objects/BlastHelpers.h"

#include <cmath>
#include <cstdio>

#include "battle/actors/bases/Pawn.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace blast {

void SpawnEffect(const std::string& path, const engine::Vector3& at, float seconds) {
    // An empty path means a blast without an effect.
    if (path.empty()) return;
    // The despawn is booked right after the spawn and names the same pool type, so the instance
    // goes back where it came from.
    if (engine::SceneObject* fx = PoolUtils::Spawn(path, at, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(fx, seconds, EPoolType::Effect);
}

bool AddOnce(std::vector<engine::Ref<Pawn>>& hit, Pawn* pawn) {
    // Pawns are compared by identity, so one met twice in the same blast is listed once, and the
    // result tells the caller which meeting was the first.
    for (auto& p : hit)
        if (p.get() == pawn) return false;
    hit.emplace_back(pawn);
    return true;
}

namespace {
// References that no longer hold a pawn are skipped. The comma depends on the text so far, so a
// skipped first entry leaves no stray one; with no names the line ends in "hits []".
std::string Line_BlastHelpers(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit) {
    std::string victims;
    for (auto& p : hit)
        if (p) victims += (victims.empty() ? "" : ", ") + p->gameObject()->name();
    return "blast " + name + " hits [" + victims + "]";
}
}  // namespace

void Trace(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit) {
    engine::Trace::Line("battle", Line_BlastHelpers(name, hit));
}

void Trace(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit, float radius,
           const engine::Vector3& at) {
    engine::Trace::Line("battle", Line_BlastHelpers(name, hit) + " within " +
                                      engine::Format::General(radius) + " of " + Point(at));
}

std::string Point(const engine::Vector3& at) {
    // Rounded first, so that nothing near zero reads "-0.0".
    auto tenth = [](float v) { return std::round(v * 10) / 10 + 0.0f; };
    // Each number has one decimal: -0.04 rounds to minus zero, and adding 0.0 makes it print as
    // "0.0". Text longer than 95 characters would be cut off, not overrun the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", tenth(at.x), tenth(at.y), tenth(at.z));
    return text;
}

}  // namespace blast
