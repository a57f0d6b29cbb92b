/*
 * Delivers one melee hit from a caster to a target. Init unpacks the pawns, side and damage that
 * the other methods rely on, Fire adds the caster's hit sound to the base behaviour, and
 * TakeDamage passes the damage to the target. Both pawns are fetched and checked for null again at
 * each use.
 */
#include "battle/scripting/skills/items/SkillItemMeleeAtkDogBite.h"

#include <limits>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_SkillItemMeleeAtkDogBite =
    engine::ComponentRegistry::Register<SkillItemMeleeAtkDogBite>("SkillItemMeleeAtkDogBite");
}  // namespace

void SkillItemMeleeAtkDogBite::Init(const Options& options) {
    _skillCaster = OptionAt<Pawn*>(options, 0, nullptr);
    _skillTarget = OptionAt<Pawn*>(options, 1, nullptr);
    _direct = OptionAt(options, 2, MeleeAtkDirect::None);
    _skillDamage = OptionAt(options, 3, 0.0f);
    // Detached from its parent, so the item stops following it after this point.
    transform().SetParent(nullptr, true);
}

void SkillItemMeleeAtkDogBite::Fire() {
    SkillItemBase::Fire();
    Pawn* caster = _skillCaster.get();
    // Only an AIBehaviorAgent carries this sound; with another kind of agent, or no caster, the
    // bite stays silent.
    auto* agent = caster ? dynamic_cast<Wexlo::AIBehaviorAgent*>(caster->AIAgent()) : nullptr;
    if (BotSndEffect* snd = agent ? agent->botSndEffect.get() : nullptr) snd->PlayHit();
}

void SkillItemMeleeAtkDogBite::TakeDamage() {
    Pawn* target = _skillTarget.get();
    // The bound is the smallest positive normal float, so zero and negative damage never reach
    // OnHit.
    if (!target || _skillDamage <= std::numeric_limits<float>::min()) return;
    const engine::Vector3 at = target->gameObject()->transform().position();
    // The hit direction runs from the item to the target and is not normalised: an item at (0,0,1)
    // and a target at (0,0,3) give (0,0,2).
    target->OnHit(_skillCaster.get(), _skillDamage, at, at - transform().position(), Wexlo::BodyType::Chest, nullptr,
                  false);
}

void SkillItemMeleeAtkDogBite::PlaySkillItemEffect() {
    if (engine::ParticleSystem* effect = particleEffect.get()) effect->Play();
}

void SkillItemMeleeAtkDogBite::Serialize(engine::Fields& f) {
    SkillItemBase::Serialize(f);
    f.Ref("particleEffect", particleEffect);
}
