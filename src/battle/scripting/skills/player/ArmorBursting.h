#pragma once
// The bursting rounds: the master weapon's bullets blast around their hit while the item has
// charges; a second cast switches them off, and the routine stops once the charges run out.
#include <memory>

#include "battle/scripting/skills/HSkillRoutine.h"

class ActionController;
class EquipSkill;

class ArmorBursting : public HSkillRoutine {
public:
    void DoCast() override;
    void Update() override;

    void SwitchBullet(ActionController* pawn, bool onlyEffect);
    void BulletDeplete(ActionController* pawn, bool onlyEffect);

    int SkillCount = 0;  // charges of the equipped item at the last look
    engine::Ref<ActionController> ac;
    std::shared_ptr<EquipSkill> skill;  // the equipped item of this skill id
};
