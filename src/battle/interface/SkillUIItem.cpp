/*
 * Keeps one skill button's icon, count text and colours in step with the EquipSkill it is given.
 * Init has to come first, as it stores the skill's id, type and icon name; later changes go
 * through UpdateSkillItem. The widget references are tested before use, so a button without one of
 * them skips that part.
 */
#include "battle/interface/SkillUIItem.h"

#include "battle/interface/BattleControl.h"
#include "battle/interface/CoolDownController.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_SkillUIItem = engine::ComponentRegistry::Register<SkillUIItem>("SkillUIItem");
}  // namespace

void SkillUIItem::Awake() { _button = GetComponent<engine::Button>(); }

void SkillUIItem::Init(const EquipSkill& skill, BattleControl* ctl) {
    control = ctl;
    const bool pickedOnly = skill.OriginCount == 0 && skill.PickedCount >= 1;
    // This can run before skillId and skilltype are set because only type 2 reads them. Types 0
    // and 1 have the same effect there.
    UpdateSkillItem(skill, pickedOnly ? 1 : 0);
    skillId = skill.skillId;
    if (const auto* row = Wexlo::DAO<Wexlo::SkillBase>::GetById(skill.skillId)) {
        iconName = row->szIconName;
        skilltype = row->type;
    }
    if (ctl && icon) {
        auto& icons = ctl->IconMap();
        if (auto it = icons.find(iconName); it != icons.end()) icon->setSprite(it->second);
    }
}

// With OriginCount 2 and PickedCount 1 the label reads 2 +1, the second part in red; without
// picked items it is the plain total.
void SkillUIItem::UpdateSkillItem(const EquipSkill& skill, int type) {
    const std::string text = skill.PickedCount < 1
                                 ? std::to_string(skill.Count())
                                 : Assert::Format("{0} <color='red'>+{1}</color>", {std::to_string(skill.OriginCount),
                                                                                     std::to_string(skill.PickedCount)});
    if (auto* t = countText.get()) t->setText(text);
    if (type == 2 && skilltype != 1 && skillId != 4)
        if (auto* fx = effect.get()) fx->Play();
    // A label with picked items carries colour markup and so can't equal the plain number, which
    // leaves only the total below 1 to grey it. Nothing here lifts the grey again.
    if (text == std::to_string(Count) || skill.Count() < 1) {
        Tint(kGrey);
        if (auto* ring = XZ.get()) ring->gameObject()->SetActive(false);
    }
    engine::Trace::Line("battle", "button " + std::to_string(skill.skillId) + " \"" + text + "\"");
}

void SkillUIItem::LockButton() {
    if (auto* b = _button.get()) b->setInteractable(false);
}

void SkillUIItem::UnLockButton() {
    if (auto* b = _button.get()) b->setInteractable(true);
}

// The icon's colour is itself the state: any Tint other than kGrey makes the button count as not
// grey.
bool SkillUIItem::IsGrey() const {
    auto* i = icon.get();
    return i && i->color() == kGrey;
}

void SkillUIItem::Tint(const engine::Color& c) {
    if (auto* i = icon.get()) i->setColor(c);
}

void SkillUIItem::Ring(bool on, const engine::Color& c) {
    auto* ring = XZ.get();
    if (!ring) return;
    ring->setColor(c);
    ring->gameObject()->SetActive(on);
}

void SkillUIItem::Serialize(engine::Fields& fields) {
    fields.Ref("cooldownController", cooldownController);
    fields.Ref("countText", countText);
    fields.Ref("icon", icon);
    fields.Ref("effect", effect);
    fields.Field("Count", Count);
    fields.Ref("Propeffect", Propeffect);
    fields.Ref("XZ", XZ);
}
