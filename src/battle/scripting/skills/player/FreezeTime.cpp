/*
 * Scales the fire rate of both weapons and slows the game clock for one cast. TimeFreeze saves the
 * rates and raises `_frozen`; OnFinish resets the clock first and then restores the rates only
 * under that flag.
 */
#include "battle/scripting/skills/player/FreezeTime.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/weapons/HWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_FreezeTime = engine::ComponentRegistry::Register<FreezeTime>("FreezeTime");
}  // namespace

void FreezeTime::TimeFreeze(Pawn* pawn, bool /*onlyEffect*/) {
    _frozen = true;
    if (HWeapon* master = playerskills::Master(*this)) {
        // Saved before scaling, since OnFinish writes this number back instead of undoing the
        // multiplication.
        MfireRate = master->_fireRate;
        master->_fireRate *= fPlayerSkillFactor2;
    }
    if (HWeapon* second = playerskills::Second(*this)) {
        SfireRate = second->_fireRate;
        second->_fireRate *= fPlayerSkillFactor2;
    }
    // Changes the clock only from normal speed; a scale of 0.5 already in force stays 0.5.
    if (engine::Time::timeScale() == 1) engine::Time::setTimeScale(fPlayerSkillFactor);
    if (!pawn) return;
    // Under scaled time these animators would slow down together with the world.
    for (engine::Animator* animator : pawn->gameObject()->GetComponentsInChildren<engine::Animator>())
        animator->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void FreezeTime::DoCast() {
    HSkillRoutine::DoCast();
    if (ActionController* pawn = playerskills::CastReleasingOwner(*this, "FreezeTime", &CharSndEffect::PlayUseMedic))
        TimeFreeze(pawn, false);
}

void FreezeTime::OnFinish() {
    HSkillRoutine::OnFinish();
    if (engine::Time::timeScale() != 1) engine::Time::setTimeScale(1);
    // Without a freeze there is nothing saved: restoring would stop the weapons.
    if (!_frozen) return;
    // Lowered before the restore, so a second OnFinish stops above and never writes the zeros left
    // in the saved rates.
    _frozen = false;
    if (HWeapon* master = playerskills::Master(*this)) master->_fireRate = MfireRate;
    if (HWeapon* second = playerskills::Second(*this)) second->_fireRate = SfireRate;
    MfireRate = SfireRate = 0;
}
