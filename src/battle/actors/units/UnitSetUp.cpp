/*
 * Arms units with a gun the level draws, and plays the animation and movement for leaving a
 * vehicle. The two-argument CreateBotGun draws an id and passes it to the three-argument one,
 * which starts the load and sets the bot parameters in a callback. PlayTakeOff works through the
 * agent's animation and movement companions and skips whichever is absent.
 */
#include "battle/actors/units/UnitSetUp.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace {
constexpr float kFade_UnitSetUp = 0.1f;
// Vehicle kinds a passenger is told when it gets off.
constexpr int kTruck = 1, kHelicopter = 3, kElevator = 6;
}  // namespace

namespace units {

int DrawBotGun(const ActorData& data) {
    // Only the first entry counts; an empty list is treated as type 0, which draws nothing.
    const int type = data.botWeaponIds.empty() ? 0 : data.botWeaponIds[0];
    if (type == 0) return 0;
    // The level draws the gun among its bot weapons; a unit outside a level goes unarmed.
    const TaskLevel* level = TaskLevel::Instance();
    return level ? level->RandomWeaponwithType(type) : 0;
}

void CreateBotGun(PVEWeaponManager& weapons, const ActorData& data) {
    if (const int weaponId = DrawBotGun(data); weaponId != 0) CreateBotGun(weapons, data, weaponId);
}

void CreateBotGun(PVEWeaponManager& weapons, const ActorData& data, int weaponId) {
    // Both values are copied before the load starts, so the callback does not depend on `data`
    // still existing.
    const float damage = static_cast<float>(data.weaponDamage);
    const int hitPercent = static_cast<int>(data.aiHitPercent);
    // The load may finish frames later, by when the unit may be gone.
    engine::Ref<PVEWeaponManager> holder = &weapons;
    weapons.CreateWeapon(weaponId, [holder, damage, hitPercent](HWeapon*) {
        // Goes through the holder's master weapon, not the callback's argument; if either is gone,
        // nothing is set.
        if (HWeapon* main = holder ? holder->MasterWeapon() : nullptr) main->SetBotWeaponParam(damage, hitPercent);
    });
}

void SetRootMotion(Wexlo::AIBehaviorAgent& agent, bool on) {
    ::AniAgent* ani = agent.AniAgent();
    if (engine::Animator* animator = ani ? ani->animator.get() : nullptr) animator->setApplyRootMotion(on);
}

void PlayTakeOff(Wexlo::AIBehaviorAgent& agent, int vehicleType) {
    ::AniAgent* ani = agent.AniAgent();
    BotMoveAgent* move = agent._botMoveAgent.get();
    switch (vehicleType) {
        case kTruck:
            // Root motion lets the jump clip itself carry the body; it is still on when this
            // function returns.
            SetRootMotion(agent, true);
            if (ani) ani->CrossFade("Base.Jump_Down", kFade_UnitSetUp);
            agent.Invoke("OnTakeOffFinish", 2);
            break;
        case kHelicopter:
            if (move) move->DropToSurface();
            if (ani) ani->CrossFade("Base.Slip_Down", kFade_UnitSetUp);
            break;
        case kElevator: {
            ActionController* owner = agent.AcOwner();
            const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
            // Without an owner, record or spawn point the move is left out, yet the walk animation
            // still plays.
            engine::SceneObject* spawn = data ? data->spawnPoint.get() : nullptr;
            if (move && spawn) move->TranslateToSpawnPos(&spawn->transform());
            if (ani) ani->CrossFade("Base.Move.Default", kFade_UnitSetUp);
            break;
        }
        default: break;
    }
}

}  // namespace units
