/*
 * Maps the gunman's states to clips and ties a sniper rifle's laser to the sighted states.
 * Entering a state picks the clip and sets the laser; leaving a sighted one ends the rotation
 * updates and resets the chest. Both hooks share the Sighted test, so a state added there changes
 * the laser and the reset together.
 */
#include "battle/actors/units/BotAgent_Gun.h"

#include "battle/actors/companions/AniAgent.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BotAgent_Gun = engine::ComponentRegistry::Register<BotAgent_Gun>("BotAgent_Gun");

bool Sighted(AI_STATE s) { return s == AI_STATE::Firing || s == AI_STATE::Detecting || s == AI_STATE::Aim; }
}  // namespace

void BotAgent_Gun::Awake() {
    BotAgent::Awake();
    _groupId = Wexlo::GROUP_ID::Executioner;
}

void BotAgent_Gun::OnTaskEnter(AI_STATE state) {
    if (::AniAgent* ani = AniAgent()) {
        auto fade = [ani](const char* s) { ani->CrossFade(s, 0.1f); };
        switch (state) {
            case AI_STATE::Idle: fade("Base.Idle"); break;
            case AI_STATE::Std:
            case AI_STATE::Bazooka: fade("Base.Hide.Stand_Shoot"); break;
            case AI_STATE::Hiding: Hide(); break;
            case AI_STATE::Move: fade("Base.Move.Default"); break;
            case AI_STATE::AttackMove: fade("Base.Move.Attack"); break;
            case AI_STATE::Dead: fade("Base.Dead.Default"); break;
            case AI_STATE::Detecting:
                ani->needUpdateRotation = true;
                fade("Base.Shot.Default");
                break;
            case AI_STATE::Firing:
            case AI_STATE::Aim: fade("Base.Shot.Default"); break;
            default: break;
        }
    }
    // Kept outside the animation block, so the laser follows the state even without an animation
    // agent. Going from Aim to Move, for example, turns it off on entering Move.
    if (HWeapon* gun = MasterWeapon(); gun && gun->IsSnipeGun())
        if (auto* rifle = dynamic_cast<Weapon_Snipe*>(gun)) rifle->setLaserRayVisible(Sighted(state));
}

void BotAgent_Gun::OnTaskQuit(AI_STATE state) {
    // With TriggerResetAni off, the chest keeps its turn when a sighted state ends.
    if (!Sighted(state) || !TriggerResetAni) return;
    if (::AniAgent* ani = AniAgent()) {
        ani->needUpdateRotation = false;
        ani->ResetChestRotation();
    }
}
