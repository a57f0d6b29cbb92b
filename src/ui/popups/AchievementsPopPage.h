#pragma once
// The award pop-up: [true, diamonds, gold, weapon id] for a pack's goods, or [false, four item
// counts] for items.
#include "core/Options.h"
#include "ui/navigation/PopPageBase.h"

// placeholder: the award's icons, counts and the achievements behind them come with the
// achievements; until then it traces what it was opened with and closes on its button.
class AchievementsPopPage : public PopPageBase {
public:
    AchievementsPopPage();

    void Init(const MaybeOptions& options) override;
    void CloseBtnClicked() { Close(); }

    // The options as text, "true 300 5000 1002".
    static std::string Describe(const MaybeOptions& options);
};
