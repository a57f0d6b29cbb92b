#pragma once
// The medkit: heals a share of the pawn's maximum hit points at the cast and again every
// `PreSecond` while the cast lasts. An enemy's medkit only goes through the routine's states.
#include <string>
#include <vector>

#include "battle/scripting/skills/HSkillRoutine.h"

class Pawn;

class Medkit : public HSkillRoutine {
public:
    Medkit();

    SkillType SType() const override { return SkillType::Cure; }
    void DoCast() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // Heals (unless onlyEffect) and hangs the cure effect under the pawn.
    void OnMedicKit(Pawn* pawn, bool onlyEffect);
    void DespawnEffect();

    std::vector<engine::Ref<Pawn>> _targets;  // pawns healed; not read
    std::string CureEffect;                   // effect template
    std::vector<engine::Ref<engine::SceneObject>> _effects;
    bool isCure = false;  // the repeated healing runs
    float PreSecond = 1;  // seconds between heals
    float lasttime = 0;   // game time of the last heal
    float endtime = 0;    // game time of the cast

private:
    void TellUi(Pawn* pawn) const;
};
