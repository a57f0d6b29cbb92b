#pragma once
// What the enemy routines share: the owner's bot sounds and animations, the local player's cover,
// the range marker on the ground, the item templates they instantiate, and the launch velocity of a
// lobbed object.
#include <string>

#include "engine/core/Types.h"

class BotSndEffect;
class HSkillRoutine;
class Pawn;

namespace engine {
class SceneObject;
}

namespace enemyskills {

BotSndEffect* BotSound(const HSkillRoutine& routine);
// Cross-fades the owner's animation to the state path (0: plays it at once).
void CrossFade(const HSkillRoutine& routine, const std::string& statePath, float fade);
// The local player's current cover, else the local player himself; zero without a local player.
engine::Vector3 PlayerCoverPosition();
engine::Vector3 LocalPlayerPosition();
// A new instance of the template (through the resource manager); none when it is missing.
engine::SceneObject* LoadItem(const std::string& path);
// "Prefabs/ranger" for an owner on the player's side (or when `always`), else "Prefabs/ranger_enemy",
// sized to the radius and moved by the offset from the template's own place.
engine::SceneObject* DrawRanger(const HSkillRoutine& routine, float size, const engine::Vector3& offset,
                                bool alwaysPlayers = false);
// Hangs the object under the parent at local zero without rotation.
void Hang(engine::SceneObject* obj, engine::SceneObject* parent);
// Makes the object's rigid body fly (non-kinematic, gravity as given) with the velocity.
void Launch(engine::SceneObject* obj, bool gravity, const engine::Vector3& velocity);
// The velocity that brings one of the engine's bodies from `from` to `to` in `lob` seconds of fixed
// physics steps.
engine::Vector3 CalcVelocity(const engine::Vector3& from, const engine::Vector3& to, float lob);
// The number of physics steps of a flight of `lob` seconds, in single precision.
float FlightSteps(float lob);
// "skill <id> throws <object> in <steps> steps at (x, y, z)", the point it is sent to.
void TraceThrow(const HSkillRoutine& routine, engine::SceneObject* obj, float lob, const engine::Vector3& target);
void TraceCancel(const HSkillRoutine& routine);
// The pawn of a target object, or of its owner's agent.
Pawn* PawnOf(engine::SceneObject* obj);

}  // namespace enemyskills
