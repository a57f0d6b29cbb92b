#pragma once
// Shows a star level as a grade letter ("G" for 1 up to "SSS" for 10).
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class StarLvWidget : public engine::Behaviour {
public:
    // Shows "111" first, then the grade; a level outside 1 to 10 keeps "111".
    void SetShowLv(int lv);
    // The grade text of a level; any other level leaves the text as it is.
    void UpdateUI(int lv);
    void Serialize(engine::Fields& f) override;

    int _lv = 0;                             // the level shown
    engine::Ref<engine::Text> StartQuality;  // the label of the grade
};
