/*
 * Writes a star level into the StartQuality label as a grade, looked up by position in a fixed
 * table; a label that isn't bound is skipped.
 */
#include "armory/StarLvWidget.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_StarLvWidget = engine::ComponentRegistry::Register<StarLvWidget>("StarLvWidget");
const std::array<const char*, 10> kGrades = {"G", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
}  // namespace

void StarLvWidget::SetShowLv(int lv) {
    _lv = lv;
    if (StartQuality) StartQuality->setText("111");
    UpdateUI(_lv);
}

void StarLvWidget::UpdateUI(int lv) {
    // Level 1 reads kGrades[0] and level 10 reads kGrades[9].
    if (!StartQuality || lv < 1 || lv > static_cast<int>(kGrades.size())) return;
    StartQuality->setText(kGrades[lv - 1]);
}

void StarLvWidget::Serialize(engine::Fields& f) {
    f.Ref("StartQuality", StartQuality);
}
