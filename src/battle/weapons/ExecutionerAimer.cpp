/*
 * Builds the origin and direction of an executioner's shot for the weapon that owns the aimer.
 * While the weapon's sweep runs, the line goes out as it stands; after that AdjustBulletTrace
 * bends it with the scale and hit decision from GetShootRadiusScale. Without a weapon both outputs
 * stay as the caller set them.
 */
#include "battle/weapons/ExecutionerAimer.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/weapons/HWeapon.h"

namespace {
bool LocalPlayerHides() {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = player ? player->AIAgent() : nullptr;
    return agent && agent->StateMech().CurrentState() == AI_STATE::Hiding;
}
}  // namespace

void ExecutionerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) {
    HWeapon* w = weapon.get();
    if (!w) return;
    origin = MuzzlePosition();
    bool shouldHit = true;
    float scale = GetShootRadiusScale(shouldHit);
    engine::Vector3 sweep(0);
    // The call also moves the sweep one step on, so it must run once per request even when its
    // point goes unused.
    bool sweeping = w->GetBotSweepPosition(sweep);
    // Behind cover the player is only reached by the sweep, which ends at the cover.
    engine::Vector3 aim = (LocalPlayerHides() ? sweep : w->GetBotAimPosition()) - origin;
    direction = sweeping ? aim : AdjustBulletTrace(aim, scale, shouldHit);
}

void ExecutionerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction,
                                                  int /*layerMask*/) {
    GetShootOriginAndDirection(origin, direction);
}
