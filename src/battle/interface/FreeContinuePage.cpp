/*
 * Runs the free restart offer's countdown and passes its two buttons on. Init starts the offer,
 * Update counts it down, and isFreeConinueSelfActive ties the parts together: once the countdown,
 * the close button or a started restart clears it, Update and the video event do nothing more. The
 * restart itself is left to LosePage, reached over the event bus.
 */
#include "battle/interface/FreeContinuePage.h"

#include <algorithm>

#include "battle/interface/BattlePageParts.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "platform/E_AdState.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_FreeContinuePage =
    engine::ComponentRegistry::Register<FreeContinuePage>("FreeContinuePage");

}  // namespace

FreeContinuePage::FreeContinuePage() {
    RegisterMethod("EnterBtnClick", [this] { EnterBtnClick(); });
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
}

void FreeContinuePage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (CloseBtn) CloseBtn->onClick().AddListener([this] { CloseBtnClick(); });
    if (EnterBtn) EnterBtn->onClick().AddListener([this] { EnterBtnClick(); });
    isFreeConinueSelfActive = true;
    engine::Trace::Line("popup", "FreeContinuePage " + engine::Format::General(_currentTime));
}

void FreeContinuePage::OnEnable() {
    // OnDisable must name the same event and the same handler, or this registration would outlive
    // the enabled page.
    EventDispatcher::RegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                              engine::Handler::Of(this, &FreeContinuePage::OnRewardVideoRefresh));
}

void FreeContinuePage::OnDisable() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                                engine::Handler::Of(this, &FreeContinuePage::OnRewardVideoRefresh));
}

void FreeContinuePage::Update() {
    if (!isFreeConinueSelfActive) return;
    // Real time: the lose page leaves the battle paused behind the offer.
    const float dt = engine::Time::unscaledDeltaTime();
    // Two separate clocks: one steps the number each second, the other the bar each tenth.
    _time += dt;
    _sliderTime += dt;
    if (_time >= 1) {
        _time = 0;
        _currentTime -= 1;
        if (_currentTime <= 0) {
            _currentTime = 0;
            battlepage::SetShown(FreeContinue, false);
            isFreeConinueSelfActive = false;
        }
        if (TimeNum) TimeNum->setText(engine::Format::General(_currentTime));
        engine::Trace::Line("popup", "FreeContinuePage " + engine::Format::General(_currentTime));
    }
    if (_sliderTime >= 0.1f) {
        _sliderTime = 0;
        // At 0.011 per step, a full bar takes 91 steps to reach zero, a little over 9 s; max stops
        // it going negative.
        if (_Slider) _Slider->setFillAmount(std::max(0.0f, _Slider->fillAmount() - 0.011f));
    }
}

void FreeContinuePage::EnterBtnClick() {
    // LosePage::FreeContinueEnter takes this up. The countdown runs on until the restart has
    // actually been entered.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePage_FreeContinueEnter, Options{});
}

void FreeContinuePage::CloseBtnClick() {
    PageManager::Instance()._curPageName = "LosePage";
    battlepage::SetShown(FreeContinue, false);
    isFreeConinueSelfActive = false;
    // With FirstLose at 1, LosePage::Start no longer pops its weapon level-up guide on later
    // defeats.
    if (engine::Settings::GetInt("FirstLose") != 1 && battlepage::StageAsksMorePower())
        engine::Settings::SetInt("FirstLose", 1);
}

MaybeOptions FreeContinuePage::OnRewardVideoRefresh(bool, const MaybeOptions& options) {
    if (isFreeConinueSelfActive && IsPlayNoAd(options) && EnterBtn) EnterBtn->setInteractable(false);
    return std::nullopt;
}

void FreeContinuePage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("FreeContinue", FreeContinue);
    f.Ref("CloseBtn", CloseBtn);
    f.Ref("EnterBtn", EnterBtn);
    f.Ref("_Slider", _Slider);
    f.Ref("TimeNum", TimeNum);
}
