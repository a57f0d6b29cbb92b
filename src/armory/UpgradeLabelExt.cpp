#include "armory/UpgradeLabelExt.h"

#include "core/ConvertUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_UpgradeLabelExt =
    engine::ComponentRegistry::Register<UpgradeLabelExt>("UpgradeLabelExt");
using Wexlo::ConvertUtil;
}  // namespace

void UpgradeLabelExt::RefreshTitle(const std::string& text) {
    if (title) title->setText(text);
}

// While value2 is hidden its old text stays in it, unseen, until the next growth overwrites it.
template <class T>
void UpgradeLabelExt::Show(T v, T next, const std::function<std::string(T)>& format) {
    if (value1) value1->setText(format(v));
    // Compared in their own type: as floats, whole numbers above 2^24 could blur.
    if (ShowGrowth(v < next) && value2) value2->setText(format(next));
}

bool UpgradeLabelExt::Check(float v, float next) {
    return ShowGrowth(v < next);
}

// Takes the outcome of the comparison, so equal or falling values hide both: 100 to 120 shows
// them, 100 to 100 or to 90 does not.
bool UpgradeLabelExt::ShowGrowth(bool grows) {
    if (value2) value2->gameObject()->SetActive(grows);
    if (arraw) arraw->SetActive(grows);
    return grows;
}

void UpgradeLabelExt::RefreshInt(int v, int next) {
    Show<int>(v, next, [](int x) { return ConvertUtil::ConvertIntString(x); });
}

// Growth is judged on the floats themselves, not on the printed whole numbers.
void UpgradeLabelExt::RefreshInt(float v, float next) {
    Show<float>(v, next, [](float x) { return ConvertUtil::ConvertIntString(x); });
}

void UpgradeLabelExt::RefreshFloat(float v, float next) {
    Show<float>(v, next, [](float x) { return ConvertUtil::ConvertFloatString(x, false); });
}

void UpgradeLabelExt::RefreshFloatMultiply100(float v, float next) {
    Show<float>(v, next, [](float x) { return ConvertUtil::ConvertFloatStringMultiply100(x, false); });
}

void UpgradeLabelExt::RefreshPercent(float v, float next) {
    Show<float>(v, next, [](float x) { return ConvertUtil::ConvertPercentString(x, false); });
}

void UpgradeLabelExt::RefreshPercentMultiply100(float v, float next) {
    Show<float>(v, next, [](float x) { return ConvertUtil::ConvertPercentStringMultiply100(x, false); });
}

void UpgradeLabelExt::Serialize(engine::Fields& f) {
    f.Ref("title", title);
    f.Ref("value1", value1);
    f.Ref("value2", value2);
    f.Ref("arraw", arraw);
}
