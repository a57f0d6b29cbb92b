/*
 * Writes an award's sprite, backing colour and count text into a task cell, scaling gold on the
 * way.
 */
#include "progression/missions/AwardCell.h"

#include "common/StaticVoidCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_AwardCell = engine::ComponentRegistry::Register<AwardCell>("AwardCell");
constexpr int kGold_AwardCell = 900001;
}  // namespace

void AwardCell::OnCreate(std::shared_ptr<engine::Sprite> sprite, int value, int color, int id, bool isdouble) {
    if (icon) icon->setSprite(std::move(sprite));
    if (bg) bg->setColor(Wexlo::ResUtil::GetColorByPropColor(color));
    // Scaling comes before CountText, so both halves of a doubled text show the scaled amount.
    if (id == kGold_AwardCell) value = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(value));
    if (count) count->setText(CountText(value, isdouble));
}

std::string AwardCell::CountText(int value, bool isdouble) {
    if (!isdouble) return TopMenu::ConverInfo(TopMenu::ConvertInt(value));
    // The doubled form uses full digits, not the short form: 1500 reads as 1500+1500, and the sum
    // isn't worked out.
    const std::string n = std::to_string(value);
    return n + "<color=#00FF16FF>+" + n + "</color>";
}

void AwardCell::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("icon", icon);
    fields.Ref("count", count);
    fields.Ref("bg", bg);
}
