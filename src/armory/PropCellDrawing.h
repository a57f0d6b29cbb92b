#pragma once
// What the fragment and component cells draw alike for one prop: its icon, the sign of its
// sub-kind, its name, grade and quality background.
#include <memory>
#include <vector>

#include "armory/PropColorBgWidget.h"
#include "armory/StarLvWidget.h"
#include "data/records/ItemRecords.h"
#include "engine/ui/Image.h"
#include "resources/ResUtil.h"
#include "ui/widgets/Label.h"

namespace armory {

struct PropCellParts {
    engine::Image* icon;
    engine::Image* sign;
    Label* name;
    StarLvWidget* grade;
    PropColorBgWidget* background;
};

// The sign of sub-kind `firstSubType` is signSprites[0]; a sub-kind without one leaves the sign.
inline void DrawPropCell(const PropCellParts& parts, const Wexlo::Props& r,
                         const std::vector<std::shared_ptr<engine::Sprite>>& signSprites, int firstSubType) {
    if (parts.icon) parts.icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(r.icon, false, false));
    const int signIndex = r.sub_type - firstSubType;
    if (parts.sign && signIndex >= 0 && signIndex < static_cast<int>(signSprites.size()))
        parts.sign->setSprite(signSprites[signIndex]);
    if (parts.name) parts.name->Key(r.name);
    if (parts.grade) parts.grade->SetShowLv(r.color);
    if (parts.background) parts.background->SetColor(static_cast<PropColor>(r.color));
}

}  // namespace armory
