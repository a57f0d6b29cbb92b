#pragma once
// A bite: hits its target at once, with the caster's hit sound.
#include "battle/scripting/skills/items/MeleeAtkDirect.h"
#include "battle/scripting/skills/items/SkillItemBase.h"

namespace engine {
class ParticleSystem;
}

class SkillItemMeleeAtkDogBite : public SkillItemBase {
public:
    // caster Pawn*, target Pawn*, side MeleeAtkDirect, damage float
    void Init(const Options& options) override;
    void Fire() override;
    void TakeDamage() override;
    void PlaySkillItemEffect() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::ParticleSystem> particleEffect;
    MeleeAtkDirect _direct = MeleeAtkDirect::None;  // stored only
    float _skillDamage = 0;
};
