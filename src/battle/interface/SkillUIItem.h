#pragma once
// One skill button of the battle screen: icon, count (picked-up items in red), cool-down ring,
// the consume effect and the selection ring of special bullets.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BattleControl;
class CoolDownController;
class EquipSkill;
namespace engine {
class Fields;
class ParticleSystem;
}  // namespace engine

class SkillUIItem : public engine::Behaviour {
public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kWhite{1, 1, 1, 1}, kYellow{1, 0.92f, 0.016f, 1};

    void Init(const EquipSkill& skill, BattleControl* ctl);
    // `type`: 0 set-up, 1 pick-up, 2 consume.
    void UpdateSkillItem(const EquipSkill& skill, int type);
    void LockButton();
    void UnLockButton();
    bool IsGrey() const;
    void Tint(const engine::Color& c);
    void Ring(bool on, const engine::Color& c);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    int skillId = 0;
    engine::Ref<CoolDownController> cooldownController;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::ParticleSystem> effect;  // played when an item is consumed
    engine::Ref<engine::Button> _button;
    std::string iconName;
    engine::Ref<BattleControl> control;
    int Count = 0;  // the count at which the text greys the button
    engine::Ref<engine::ParticleSystem> Propeffect;
    engine::Ref<engine::Image> XZ;  // the selection ring
    int skilltype = 0;
};
