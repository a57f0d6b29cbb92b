/*
 * Runs the rating prompt: Init picks one of two layouts and preselects the stars, SetXing records
 * the choice, and confirming or closing ends the popup. The choice lives in `index`, counted from
 * 0, which EvaluateGame compares with a threshold to decide whether to write the device key.
 * CloseWin writes that key whatever the choice, while a plain Close writes nothing.
 */
#include "lobby/rating/EvaluatePopPage.h"

#include <any>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Host.h"
#include "engine/device/Settings.h"

namespace {
const bool registered_EvaluatePopPage =
    engine::ComponentRegistry::Register<EvaluatePopPage>("EvaluatePopPage");

// Counted from 0, so 4 is the fifth star.
constexpr int kLastStar = 4;
constexpr int kHighestMarkingStar = 2;  // three stars or fewer mark the prompt

void Show_EvaluatePopPage(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
// Hides the button's whole object, not just the button component.
void Show_EvaluatePopPage(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

EvaluatePopPage::EvaluatePopPage() {
    RegisterMethod("SetXing", [this](const std::any& arg) {
        // The pointer form of `any_cast` gives null for an argument that is not an int, so such a
        // call is ignored instead of throwing.
        if (const int* value = std::any_cast<int>(&arg)) SetXing(*value);
    });
    RegisterMethod("EvaluateGame", [this] { EvaluateGame(); });
    RegisterMethod("CloseWin", [this] { CloseWin(); });
    RegisterMethod("JumpAPPMarket", [this] { JumpAPPMarket(); });
    RegisterMethod("Close", [this] { Close(); });
}

void EvaluatePopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    ShowLayout(options.has_value());
    // Showing the same object again keeps the player's last choice instead of going back to five
    // stars.
    if (!_starsSet) {
        _starsSet = true;
        SetXing(kLastStar);
    }
    engine::Trace::Line("popup", std::string("EvaluatePopPage layout ") + (options ? "Bg1" : "Bg"));
}

void EvaluatePopPage::ShowLayout(bool second) {
    Show_EvaluatePopPage(Bg, !second);
    Show_EvaluatePopPage(BgEnterBtn, !second);
    Show_EvaluatePopPage(BgCloseBtn, !second);
    Show_EvaluatePopPage(Bg1, second);
    Show_EvaluatePopPage(Bg1EnterBtn, second);
    Show_EvaluatePopPage(Bg1CloseBtn, second);
}

void EvaluatePopPage::SetXing(int value) {
    // With value 2, stars 0 to 2 are coloured and 3 and 4 turn white. Empty entries in the list
    // are skipped but still count as a position.
    for (int i = 0; i < static_cast<int>(images.size()); ++i)
        if (auto* star = images[i].get()) star->setColor(i <= value ? color : engine::Color{1, 1, 1, 1});
    index = value;
}

void EvaluatePopPage::EvaluateGame() {
    // Index 2, three stars, still writes the key; index 3 does not. The trace adds 1 to show the
    // count as a player would say it.
    if (index <= kHighestMarkingStar) engine::Settings::SetString(kKey, kClosed);
    engine::Trace::Line("popup", "EvaluatePopPage rated " + std::to_string(index + 1) + " stars");
    Close();
}

void EvaluatePopPage::CloseWin() {
    Close();
    // The key and its text are static, so this write needs nothing from the popup that was just
    // closed.
    engine::Settings::SetString(kKey, kClosed);
}

void EvaluatePopPage::JumpAPPMarket() {
    engine::Host::CallVoid(engine::Host::kActivity, "OpenAPPMarket");
}

void EvaluatePopPage::Close() {
    PopPageBase::Close();
}

void EvaluatePopPage::Serialize(engine::Fields& f) {
    // The base popup's own fields are handled first, then this page's.
    PopPageBase::Serialize(f);
    f.RefList("images", images);
    f.Field("color", color);
    f.Ref("Bg", Bg);
    f.Ref("Bg1", Bg1);
    f.Ref("BgEnterBtn", BgEnterBtn);
    f.Ref("BgCloseBtn", BgCloseBtn);
    f.Ref("Bg1EnterBtn", Bg1EnterBtn);
    f.Ref("Bg1CloseBtn", Bg1CloseBtn);
}
