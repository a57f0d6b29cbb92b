#pragma once
// What the two cells of the weapon swap lists draw alike.
#include <memory>
#include <string>
#include <utility>

#include "armory/WeaponData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "resources/ResUtil.h"
#include "ui/widgets/Label.h"

namespace armory {

struct SwapCellParts {
    Label* power;
    Label* level;
    Label* name;
    engine::Image* icon;
    engine::Image* frame;
    engine::SceneObject* mark;
};

// Power, level, name key, icon at its scale, grade frame and mark of one weapon.
inline void DrawSwapCell(const SwapCellParts& parts, const WeaponData& weapon, const std::string& nameKey,
                         std::shared_ptr<engine::Sprite> icon, float iconScale, bool selected) {
    const std::string power = weapon.power.Desc(true);
    if (parts.power) parts.power->Text(power);
    const std::string level = "LV." + std::to_string(weapon.Level());
    if (parts.level) parts.level->Text(level);
    if (parts.name) parts.name->Key(nameKey);
    if (parts.icon) {
        parts.icon->setSprite(std::move(icon));
        parts.icon->transform().setLocalScale(engine::Vector3(iconScale, iconScale, iconScale));
    }
    if (parts.frame) parts.frame->setColor(Wexlo::ResUtil::GetWeaponColorByPropColor(weapon.appraise));
    if (parts.mark) parts.mark->SetActive(selected);
}

}  // namespace armory
