/*
 * Opens the award pop-up and traces the options it received, which Describe turns into one line of
 * text.
 */
#include "ui/popups/AchievementsPopPage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AchievementsPopPage>("AchievementsPopPage");
}  // namespace

AchievementsPopPage::AchievementsPopPage() {
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
}

void AchievementsPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    engine::Trace::Line("popup", "NewAchievementsPopPage award " + Describe(options));
}

// Absent options give "none", while a present but empty list gives an empty text. Values other
// than bool and int become "?", so [true, 300, a string] reads "true 300 ?".
std::string AchievementsPopPage::Describe(const MaybeOptions& options) {
    if (!options) return "none";
    std::string text;
    for (const std::any& value : *options) {
        if (!text.empty()) text += " ";
        if (const bool* b = std::any_cast<bool>(&value))
            text += *b ? "true" : "false";
        else if (const int* i = std::any_cast<int>(&value))
            text += std::to_string(*i);
        else
            text += "?";
    }
    return text;
}
