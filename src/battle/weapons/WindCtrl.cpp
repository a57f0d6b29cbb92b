/*
 * Redraws a scope's wind scale every frame: the slider position sets the spacing of the layout,
 * and the zoom factor sets the numbers on the labels. Start has to record the layout's top inset
 * first, because Update writes it back each time.
 */
#include "battle/weapons/WindCtrl.h"

#include <cmath>
#include <string>

#include "battle/interface/BattleControl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
const bool registered_WindCtrl = engine::ComponentRegistry::Register<WindCtrl>("WindCtrl");
}  // namespace

int WindCtrl::WindStep(float zoom) {
    // Upper bounds are exclusive: a zoom of 3 already gives 100, and 7.9 gives 80.
    if (zoom < 3) return 200;
    if (zoom < 5) return 100;
    if (zoom < 8) return 80;
    if (zoom < 16) return 40;
    if (zoom < 21) return 20;
    return 0;
}

void WindCtrl::Serialize(engine::Fields& f) {
    f.RefList("KeDus", KeDus);
    f.Field("v", v);
    f.Ref("VLG", VLG);
    f.Ref("Dian", Dian);
    f.RefList("DuanKeDu", DuanKeDu);
}

void WindCtrl::Start() {
    if (VLG) top = VLG->padding().top;
}

void WindCtrl::Update() {
    BattleControl* controls = BattleControl::Instance();
    engine::Slider* slider = controls ? controls->FalcrestSlider.get() : nullptr;
    const float q = slider ? slider->maxValue() * 0.25f : 0;
    // The slider's span is split into four equal parts: with a maximum of 20, q is 5 and a value
    // of 12 leaves 2. The q test also covers a missing slider and a zero divisor.
    canshu = q > 0 ? std::fmod(slider->value(), q) : 0;
    if (VLG) {
        VLG->setSpacing(canshu * v * 4);
        engine::RectOffset pad = VLG->padding();
        pad.top = top;
        VLG->setPadding(pad);
    }
    const int step = WindStep(controls ? controls->_CurrentBl : 1);
    // Labels count from one step, so a step of 80 reads 80, 160, 240.
    for (size_t i = 0; i < KeDus.size(); ++i)
        if (KeDus[i]) KeDus[i]->setText(std::to_string(step * static_cast<int>(i + 1)));
    for (auto& mark : DuanKeDu) {
        if (!mark) continue;
        mark->setAnchoredPosition({0, 0});
        mark->gameObject()->SetActive(true);
    }
}
