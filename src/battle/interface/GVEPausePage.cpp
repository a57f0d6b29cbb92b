/*
 * Keeps the aim sensitivity in step between a slider, its label and GlobalMiscData. A drag and the
 * two step buttons all end in Store, which rewrites the label and saves the slider's value at
 * once, so closing the panel has nothing left to save.
 */
#include "battle/interface/GVEPausePage.h"

#include <cmath>

#include "battle/interface/BattlePageParts.h"
#include "common/GlobalMiscData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_GVEPausePage = engine::ComponentRegistry::Register<GVEPausePage>("GVEPausePage");
// One step equals one unit on the label, which shows the value times 100.
constexpr float kStep_GVEPausePage = 0.01f;
}  // namespace

GVEPausePage::GVEPausePage() {
    RegisterMethod("OnSliderValueChanged", [this] { OnSliderValueChanged(); });
    RegisterMethod("OnClickAdd", [this] { OnClickAdd(); });
    RegisterMethod("OnClickDec", [this] { OnClickDec(); });
    RegisterMethod("OnExitBtnClicked", [this] { OnExitBtnClicked(); });
    RegisterMethod("OnContinueBtnClicked", [this] { OnContinueBtnClicked(); });
}

void GVEPausePage::Awake() { WriteSliderText(); }

void GVEPausePage::WriteSliderText() {
    if (!slider || !sliderText) return;
    // Rounds instead of truncating, so 0.07 gives 7 even if the float product falls just short of
    // it; the result is padded to two digits.
    sliderText->setText(engine::Format::Padded(std::lround(slider->value() * 100), 2));
}

void GVEPausePage::Show() {
    gameObject()->SetActive(true);
    sensitivity = GlobalMiscData::Instance().Sensitivity();
    WriteSliderText();
}

void GVEPausePage::Close() { gameObject()->SetActive(false); }

void GVEPausePage::Store() {
    WriteSliderText();
    // Without a slider there is no value to save, and the stored sensitivity stays as it was.
    if (!slider) return;
    sensitivity = slider->value();
    GlobalMiscData::Instance().Sensitivity(sensitivity);
}

void GVEPausePage::OnSliderValueChanged() { Store(); }

void GVEPausePage::OnClickAdd() {
    if (slider) slider->setValue(slider->value() + kStep_GVEPausePage);
    Store();
}

void GVEPausePage::OnClickDec() {
    if (slider) slider->setValue(slider->value() - kStep_GVEPausePage);
    Store();
}

void GVEPausePage::OnExitBtnClicked() {
    // The scene change sits in the callback handed to the dialog, not in the click itself.
    HudManager::Instance().PopGVEWillExitDialog([] { battlepage::GoUIScene(Options{std::string("CoopPage")}); });
}

void GVEPausePage::Serialize(engine::Fields& f) {
    f.Ref("title", title);
    f.Ref("description", description);
    f.Ref("slider", slider);
    f.Ref("sliderText", sliderText);
}
