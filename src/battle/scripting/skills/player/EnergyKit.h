#pragma once
// The energy kit: adds the skill's damage value to the pawn's energy, never above its total.
#include <string>
#include <vector>

#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class EnergyKit : public HSkillRoutine {
public:
    EnergyKit();

    SkillType SType() const override { return SkillType::Cure; }
    void DoCast() override;
    void Serialize(engine::Fields& f) override;

    void OnEnergyKit(Pawn* pawn);
    void DespawnEffect();

    std::string CureEffect;  // effect template
    std::vector<engine::Ref<engine::SceneObject>> _effects;
};
