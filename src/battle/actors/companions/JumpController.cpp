/*
 * Carries a unit's pawn along a straight line with a sine-shaped lift on top. Jump records both
 * ends and restarts the clock, and Update then places the pawn each frame until the time is used
 * up.
 */
#include "battle/actors/companions/JumpController.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_JumpController = engine::ComponentRegistry::Register<JumpController>("JumpController");

engine::Transform* PawnOf_JumpController(Wexlo::AIAgent* agent) {
    ActionController* pawn = agent ? agent->AcOwner() : nullptr;
    return pawn ? &pawn->transform() : nullptr;
}
}  // namespace

void JumpController::Jump(Wexlo::AIAgent* who, engine::SceneObject* target, float time) {
    agent = who;
    if (engine::Transform* pawn = PawnOf_JumpController(who)) start = pawn->position();
    // The target's position is read once, so a target that moves later does not shift the landing
    // point.
    if (target) end = target->transform().position();
    duration = time;
    elapse = 0;
    isJumping = true;
}

void JumpController::Update() {
    if (!isJumping) return;
    if (elapse >= duration) {
        isJumping = false;
        return;
    }
    elapse += engine::Time::deltaTime();
    // With a duration of 2, a height of 3 and 0.5 seconds elapsed, t is 0.25 and the lift is about
    // 2.12.
    const float t = duration > 0 ? std::clamp(elapse / duration, 0.0f, 1.0f) : 1.0f;
    // On the last frame the time may pass the end: the sine then dips a hair below zero.
    const float lift = duration > 0 ? height * std::sin(elapse * 3.14159f / duration) : 0.0f;
    // Each position is worked out from the start, so frame steps add up no error.
    if (engine::Transform* pawn = PawnOf_JumpController(agent.get()))
        pawn->setPosition(start + (end - start) * t + engine::Vector3(0, lift, 0));
}

void JumpController::Serialize(engine::Fields& f) {
    f.Field("height", height);
    f.Field("duration", duration);
}
