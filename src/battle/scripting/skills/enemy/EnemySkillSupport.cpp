/*
 * Looks up what a routine needs through its owner or the local player, and builds, places and
 * launches the objects it throws. The functions keep no state: each call starts again from the
 * routine, the actor manager or the object passed in. Missing owners, agents or objects end
 * quietly, in a null pointer, a zero vector or no action, so callers test returned pointers before
 * use. A throw runs LoadItem, Hang and Launch; for a lob, CalcVelocity supplies the velocity,
 * built on FlightSteps.
 */
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"

#include <cmath>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/player/Bunker.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/Projector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "resources/ResManager.h"

namespace enemyskills {

// Null when there is no owner, when the owner is another kind of agent, or when it has no sound
// component.
BotSndEffect* BotSound(const HSkillRoutine& routine) {
    auto* agent = dynamic_cast<Wexlo::AIBehaviorAgent*>(routine.Owner());
    return agent ? agent->botSndEffect.get() : nullptr;
}

void CrossFade(const HSkillRoutine& routine, const std::string& statePath, float fade) {
    Wexlo::AIAgent* owner = routine.Owner();
    if (::AniAgent* ani = owner ? owner->AniAgent() : nullptr) ani->CrossFade(statePath, fade);
}

engine::Vector3 LocalPlayerPosition() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    return player ? player->gameObject()->transform().position() : engine::Vector3(0, 0, 0);
}

engine::Vector3 PlayerCoverPosition() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    if (Bunker* cover = agent ? agent->CurrentBunker() : nullptr) return cover->transform().position();
    return LocalPlayerPosition();
}

engine::SceneObject* LoadItem(const std::string& path) {
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    return tpl ? engine::Instantiate(tpl) : nullptr;
}

engine::SceneObject* DrawRanger(const HSkillRoutine& routine, float size, const engine::Vector3& offset,
                                bool alwaysPlayers) {
    const Wexlo::AIAgent* owner = routine.Owner();
    // alwaysPlayers is tested first, so it also picks the player marker for a routine without an
    // owner; otherwise a missing owner gets the enemy marker.
    const bool players = alwaysPlayers || (owner && (owner->IsLocalPlayer() || owner->IsOfflinePlayer() ||
                                                     owner->IsClientPlayer()));
    engine::SceneObject* marker = LoadItem(players ? "Prefabs/ranger" : "Prefabs/ranger_enemy");
    if (!marker) return nullptr;
    if (auto* projector = marker->GetComponentInChildren<engine::Projector>()) projector->orthographicSize = size;
    marker->transform().setPosition(marker->transform().position() + offset);
    return marker;
}

void Hang(engine::SceneObject* obj, engine::SceneObject* parent) {
    if (!obj) return;
    // The local pose is zeroed after the parent is set, since it is relative to that parent; with
    // a null parent the object lands at the world origin.
    obj->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    obj->transform().setLocalPosition({0, 0, 0});
    obj->transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void Launch(engine::SceneObject* obj, bool gravity, const engine::Vector3& velocity) {
    auto* body = obj ? obj->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    body->isKinematic = false;
    body->useGravity = gravity;
    body->velocity = velocity;
}

// The steps per second are rounded up before lob scales them, so the result can be fractional: at
// 0.02 s a step, lob 1.5 gives 75 and lob 0.33 gives 16.5.
float FlightSteps(float lob) {
    // Single precision on purpose: in double, ceil(1 / 0.02f) is 51.
    const float dt = engine::Time::fixedDeltaTime();
    return lob * std::ceil(1.0f / dt);
}

engine::Vector3 CalcVelocity(const engine::Vector3& from, const engine::Vector3& to, float lob) {
    const float dt = engine::Time::fixedDeltaTime();
    const float n = FlightSteps(lob);
    // A lob of zero has no steps to spread the path over, and the division below would be by zero.
    if (n <= 0) return {0, 0, 0};
    // The engine's bodies move each step by the mean of the old and the new velocity, so after N
    // steps gravity has added g dt^2 N^2 / 2 (a velocity-first step would add g dt^2 (N + N^2) / 2).
    const engine::Vector3 fall = engine::Physics::gravity * (0.5f * dt * dt * (n * n));
    // Takes gravity's share out of the path, then spreads the rest over the flight time. With dt
    // 0.02, lob 1 and gravity -9.81, n is 50 and fall is -4.905, so a level target 10 away needs
    // 10 across and 4.905 up.
    return (to - from - fall) / (n * dt);
}

// The step count is cut to a whole number, so 16.5 prints as 16; a null object prints as a dash.
void TraceThrow(const HSkillRoutine& routine, engine::SceneObject* obj, float lob, const engine::Vector3& target) {
    engine::Trace::Line("battle", "skill " + std::to_string(routine._id) + " throws " + (obj ? obj->name() : "-") +
                                      " in " + std::to_string(static_cast<int>(FlightSteps(lob))) + " steps at " +
                                      blast::Point(target));
}

void TraceCancel(const HSkillRoutine& routine) {
    engine::Trace::Line("battle", "skill " + std::to_string(routine._id) + " cancelled");
}

Pawn* PawnOf(engine::SceneObject* obj) {
    if (!obj) return nullptr;
    if (auto* pawn = obj->GetComponent<Pawn>()) return pawn;
    if (auto* agent = obj->GetComponent<Wexlo::AIAgent>()) return agent->AcOwner();
    return nullptr;
}

}  // namespace enemyskills
