#pragma once
// What the blasts of explosives and bombs share: a pooled effect that goes back after a while, the
// once-a-blast list of victims, and the trace line of a blast.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Pawn;

namespace blast {

// An instance of the effect template at the point, back in the effect pool after `seconds`.
void SpawnEffect(const std::string& path, const engine::Vector3& at, float seconds);
// Adds the pawn unless the list has it already; whether it was added.
bool AddOnce(std::vector<engine::Ref<Pawn>>& hit, Pawn* pawn);
// "blast <name> hits [a, b]".
void Trace(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit);
// The same line, followed by " within <radius> of (x, y, z)": where the blast was and how far it reached.
void Trace(const std::string& name, const std::vector<engine::Ref<Pawn>>& hit, float radius,
           const engine::Vector3& at);
// "(x, y, z)" to one decimal.
std::string Point(const engine::Vector3& at);

}  // namespace blast
