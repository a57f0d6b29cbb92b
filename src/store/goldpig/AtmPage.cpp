/*
 * Shows the gold pig held by ATMManager and runs its purchase. Init asks for the price and draws;
 * BuyAtm notes the diamonds, opens the wait view and hands over to OnPaid, which plays the payout
 * and ends in EndPayout if it was shown or in Close if not. ShowGem carries the amount from the
 * press to the award pop-up. Whether the panel sits in the win page decides if it is closed or
 * kept for further use.
 */
#include "store/goldpig/AtmPage.h"

#include "core/EventDispatcher.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/ATMManager.h"
#include "store/goldpig/PigView.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_AtmPage = engine::ComponentRegistry::Register<AtmPage>("AtmPage");
}  // namespace

AtmPage::AtmPage() {
    RegisterMethod("BuyAtm", [this] { BuyAtm(); });
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("Close", [this] { Close(); });
    RegisterMethod("PageClose", [this] { PageClose(); });
    RegisterMethod("Effect", [this] { Effect(); });
}

void AtmPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Asked for here and not in RefashUI, so drawing again does not request the price again.
    pigview::AskPrice(_Money);
    RefashUI();
}

void AtmPage::RefashUI() {
    auto& manager = ATMManager::Instance();
    // Without a pig the page draws level 0 and 0 diamonds.
    const int level = manager.atm ? manager.atm->ATMType : 0;
    if (_Pig) _Pig->setSprite(manager.GetATMLevelSprite(level));
    if (_Value) _Value->setText(std::to_string(manager.atm ? manager.atm->gem : 0));
    pigview::Show(MoneyMaxObj, manager.ATMisMax());
}

void AtmPage::Close() {
    if (pigview::InWinPage(gameObject()))
        gameObject()->SetActive(false);
    else
        PopPageBase::Close();
}

void AtmPage::Effect() {
    if (!_Pig) return;
    // The loop count -1 never ends, and Yoyo runs each second loop backwards. With a _Time of 0.5
    // the pig reaches scale 1.2 after half a second and is back after one.
    engine::Tweens::Scale(_Pig->transform(), _Sicze, _Time)->SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::Color(_Pig.get(), _color, _Time)->SetLoops(-1, engine::LoopType::Yoyo);
}

void AtmPage::BuyAtm() {
    auto& manager = ATMManager::Instance();
    // Noted before the purchase starts, because the award pop-up must show what the pig held at
    // the press, not what the manager holds after payment.
    ShowGem = manager.atm ? manager.atm->gem : 0;
    HudManager::Instance().PopWaitView();
    engine::Ref<AtmPage> self(this);
    manager.BuyATM([self](int) {
        if (self) self->OnPaid();
    });
}

void AtmPage::OnPaid() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    pigview::Show(MoneyMaxObj, false);
    // Takes the close button away during the payout; in the win page EndPayout brings it back.
    pigview::Show(Closeobj, false);
    engine::Transform* holder = _Pig ? _Pig->transform().parent() : nullptr;
    // Looked up on the image's parent at each payment; without an image, a parent or an Animator
    // it is null, and EndPayout checks for that.
    animator_ = holder ? holder->gameObject()->GetComponent<engine::Animator>() : nullptr;
    engine::Ref<AtmPage> self(this);
    pigview::PlayPayout(this, animator_, _gameEffect, _Effect, WaitTime, PopPageWaiteTime, [self](bool shown) {
        if (!self) return;
        if (shown)
            self->EndPayout();
        else
            self->Close();
    });
}

void AtmPage::EndPayout() {
    // Outside the win page the panel is finished: the wait view goes, the award opens and the page
    // closes. ShowGem may be zeroed right after, as std::any holds a copy.
    if (!pigview::InWinPage(gameObject())) {
        HudManager::Instance().HideWaitViewFull();
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(ShowGem)});
        ShowGem = 0;
        Close();
        return;
    }
    PageManager::Instance().PopPage("AchievementsPopPage", Options{std::any(ShowGem)});
    pigview::Show(panel, false);
    pigview::Show(Closeobj, true);
    // In the win page the object lives on, so the animator is switched off before the pig is put
    // back to scale 1 and shown.
    if (animator_) animator_->setEnabled(false);
    if (_Pig) {
        _Pig->transform().setLocalScale({1, 1, 1});
        pigview::Show(_Pig, true);
    }
    ShowGem = 0;
}

void AtmPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Field("WaitTime", WaitTime);
    fields.Field("PopPageWaiteTime", PopPageWaiteTime);
    fields.Field("_Sicze", _Sicze);
    fields.Field("_Time", _Time);
    fields.Field("_color", _color);
    fields.Ref("_Pig", _Pig);
    fields.Ref("_Value", _Value);
    fields.Ref("_Money", _Money);
    fields.Ref("MoneyMaxObj", MoneyMaxObj);
    fields.Ref("Closeobj", Closeobj);
    fields.Ref("panel", panel);
    fields.RefList("_gameEffect", _gameEffect);
    fields.RefList("_Effect", _Effect);
}
