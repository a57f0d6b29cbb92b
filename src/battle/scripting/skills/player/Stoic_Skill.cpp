/*
 * Starts the adrenaline effect of BtManager at the cast and keeps a UI mask up from preparation to
 * finish. OnPrepare reports the skill use and shows the mask for the local player, DoCast triggers
 * the effect for a living player pawn, and OnFinish takes the mask down.
 */
#include "battle/scripting/skills/player/Stoic_Skill.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_Stoic_Skill = engine::ComponentRegistry::Register<Stoic_Skill>("Stoic_Skill");

void ShowMask_Stoic_Skill(bool shown) {
    PVEUIManager* ui = PVEUIManager::Instance();
    // Does nothing when the UI or its mask is absent.
    if (engine::Image* mask = ui ? ui->Mask.get() : nullptr) mask->gameObject()->SetActive(shown);
}
}  // namespace

Stoic_Skill::Stoic_Skill() { RegisterMethod("DespawnEffect", [this] { DespawnEffect(); }); }

void Stoic_Skill::InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type) {
    HSkillRoutine::InitWithData(owner, row, skillPower, type);
    // Placed after the base call, which takes in the owner that this test asks for. Other owners
    // keep the duration they have.
    if (playerskills::IsLocalOwner(*this)) _duration = 2.9f;
}

void Stoic_Skill::OnPrepare() {
    HSkillRoutine::OnPrepare();
    if (!playerskills::IsLocalOwner(*this)) return;
    // The owner is known to exist here, since IsLocalOwner is false without one.
    Owner()->UseSkill(_skillBaseData);
    ShowMask_Stoic_Skill(true);
}

void Stoic_Skill::OnStoicSkill(Pawn* /*pawn*/, bool onlyEffect) {
    if (onlyEffect) return;
    if (BtManager* bt = BtManager::Instance()) bt->Adrenaline();
}

void Stoic_Skill::DespawnEffect() { playerskills::DestroyEffects(_effects); }

void Stoic_Skill::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "Stoic_Skill");
    playerskills::PlayKitSound(*this, &CharSndEffect::PlayUseBT);
    ActionController* pawn = playerskills::LivingPawn(*this);
    if (pawn && dynamic_cast<AIPlayer*>(Owner())) {
        // While the effect is already running it is not started again, but the cast time below is
        // still stamped.
        if (!BtManager::IsInBt()) OnStoicSkill(pawn, false);
        lasttime = engine::Time::time();
    }
    Invoke("DespawnEffect", 2);
}

void Stoic_Skill::OnFinish() {
    // Counterpart of the call in OnPrepare; it does not depend on whether DoCast found a living
    // pawn.
    ShowMask_Stoic_Skill(false);
    HSkillRoutine::OnFinish();
}
