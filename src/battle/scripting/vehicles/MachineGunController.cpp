/*
 * Points the gun along a given direction and feeds the resulting yaw to the local player's
 * animator. RotateGun forwards to the shared instance, which Awake registers, and does nothing
 * when that is null.
 */
#include "battle/scripting/vehicles/MachineGunController.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_MachineGunController =
    engine::ComponentRegistry::Register<MachineGunController>("MachineGunController");
}

void MachineGunController::Awake() {
    _instance = this;
    _transform = &transform();
}

void MachineGunController::RotateGun(const engine::Vector3& forward) {
    if (MachineGunController* gun = Instance()) gun->Track(forward);
}

float MachineGunController::OffsetOfYaw(float yaw) {
    // Angles above 180 become negative, so the two sides of centre get opposite signs: 30 gives
    // -0.5, while 330 becomes -30 and gives 0.5.
    if (yaw > 180) yaw -= 360;
    return yaw / -60;
}

void MachineGunController::Track(const engine::Vector3& forward) {
    _transform->setRotation(engine::LookRotation(forward));
    // Read after the rotation is set, and in local space, so the offset is measured against the
    // gun's parent and not the world.
    const float offset = OffsetOfYaw(_transform->localEulerAngles().y);
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    if (::AniAgent* ani = agent ? agent->AniAgent() : nullptr)
        if (engine::Animator* anim = ani->animator.get()) anim->SetFloat("OffsetX", offset);
}
