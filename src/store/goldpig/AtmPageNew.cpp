/*
 * Draws the gold pig in one of four states and lets the player buy it, leave it or give it up.
 * Init settles the state from its options or from the pig itself, and RefashUI turns it into
 * texts, buttons and images through a table. In the Full state the page also listens for
 * count-down events until it is disabled. Closing in the CountDown state gives the pig up unless a
 * purchase was started or the quit button has done so already; mIsNeedResetWhenClose keeps track
 * of that. A payment leads through the payout show to the award pop-up and then to Close.
 */
#include "store/goldpig/AtmPageNew.h"

#include <cmath>

#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "store/goldpig/PigView.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_AtmPageNew = engine::ComponentRegistry::Register<AtmPageNew>("AtmPageNew");

}  // namespace

AtmPageNew::AtmPageNew() {
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("OnQuitClick", [this] { OnQuitClick(); });
    RegisterMethod("Close", [this] { Close(); });
    RegisterMethod("PageClose", [this] { PageClose(); });
}

// --- opening and drawing ---

void AtmPageNew::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    PageManager::Instance()._curPageName = "AtmPageNew";
    // Without options mShowState stays as it is. An option that yields None makes the page ask the
    // pig for its state; if that is None too, the page closes before any price is requested or
    // anything is drawn.
    if (options && !options->empty()) {
        mShowState = pigview::StateOption(options->front());
        if (mShowState == E_AtmState::None) {
            mShowState = pigview::PigState();
            if (mShowState == E_AtmState::None) {
                engine::Trace::Line("popup", "GoldPigPopPage: the pig is empty, nothing to show");
                Close();
                return;
            }
        }
    }
    engine::Trace::Line("popup", "GoldPigPopPage shows state " + std::to_string(static_cast<int>(mShowState)));
    pigview::AskPrice(_Money);
    RefashUI();
}

// The amount, bar and percentage are drawn in whatever state; the pig's images and the lower part
// need one other than None.
void AtmPageNew::RefashUI() {
    const auto& atm = ATMManager::Instance().atm;
    const float r = pigview::FillRatio();
    if (mTextAmount) mTextAmount->setText(std::to_string(atm ? atm->gem : 0));
    if (mBarPercent) mBarPercent->setFillAmount(r);
    if (mTextPercent) mTextPercent->setText(pigview::PercentText(r));
    if (mShowState == E_AtmState::None) return;

    const auto sprite = pigview::LevelSprite(LevelPigS1, LevelPigS2, LevelPigS3, LevelPigS4, LevelPigS5);
    // Both images get the same level sprite, so it is right whichever of them is visible.
    for (auto* pig : {GOPig1.get(), GOPig2.get()})
        if (pig) pig->setSprite(sprite);

    // What each state shows, as the pig's designers laid it out.
    struct Look {
        E_AtmState state;
        const char *title, *tip, *hint;
        bool ok, cancel, buy, quit, have, full, countDown;
    };
    // The flags follow the order of the members above. Half reads cancel and buy on, ok and quit
    // off, then have on, full and countDown off: two buttons and a filled pig, without the full
    // mark or the count-down text. A new state needs a row here, or its lower part is not drawn.
    static constexpr Look looks[] = {
        {E_AtmState::Unlock, "bank8", "bank9", nullptr, true, false, false, false, false, false, false},
        {E_AtmState::Half, "bank11", "bank12", "bank13", false, true, true, false, true, false, false},
        {E_AtmState::Full, "bank18", "bank16", "bank17", false, true, true, false, true, true, true},
        {E_AtmState::CountDown, "bank19", "bank20", "bank17", false, false, true, true, true, true, false},
    };
    const Look* look = nullptr;
    for (const Look& l : looks)
        if (l.state == mShowState) look = &l;
    if (!look) return;  // not a state the page draws: the lower part stays as it was
    if (mTextTipTitle) mTextTipTitle->Key(look->title);
    if (mTextTip) mTextTip->Key(look->tip);
    // A null hint, as in the Unlock row, leaves the old key in place; ShowRow then hides the hint,
    // so the old text is not seen.
    if (mTextHit && look->hint) mTextHit->Key(look->hint);
    ShowRow(true, look->hint != nullptr, look->ok, look->cancel, look->buy, look->quit);
    // The have flag swaps background and pig in pairs, so one of the two is on and the other off.
    pigview::Show(mImgBgEmpty, !look->have);
    pigview::Show(mImgBgHave, look->have);
    pigview::Show(mGbPigEmpty, !look->have);
    pigview::Show(mGbPigHave, look->have);
    pigview::Show(mGbPigFull, look->full);
    pigview::Show(mGbPigFullBgLight, look->full);
    pigview::Show(mTextCountDown, look->countDown);
    pigview::Show(mBarPercent, look->have);
    // RefashUI may run many times in this state; ListenCountDown ignores the repeated request.
    if (mShowState == E_AtmState::Full) ListenCountDown(true);
}

void AtmPageNew::ShowRow(bool tip, bool hint, bool ok, bool cancel, bool buy, bool quit) {
    pigview::Show(mTextTip, tip);
    // The hint is switched through its parent where it has one, so whatever else sits under that
    // parent appears and vanishes with the text.
    if (mTextHit)
        pigview::Show(mTextHit->transform().parent() ? mTextHit->transform().parent()->gameObject()
                                                     : mTextHit->gameObject(),
                      hint);
    pigview::Show(mBtnOk, ok);
    pigview::Show(mBtnCancle, cancel);
    pigview::Show(mBtnBuy, buy);
    pigview::Show(mBtnQuit, quit);
}

void AtmPageNew::ListenCountDown(bool on) {
    // Keeps registering and unregistering in pairs: a second draw adds no second handler, and
    // disabling a page that never listened removes nothing.
    if (on == listening_) return;
    listening_ = on;
    const auto handler = engine::Handler::Of(this, &AtmPageNew::OnCountDownUpdate);
    if (on)
        EventDispatcher::RegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, handler);
    else
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, handler);
}

MaybeOptions AtmPageNew::OnCountDownUpdate(bool, const MaybeOptions& options) {
    // The label changes only when the event carries seconds; otherwise the last time stays.
    if (auto seconds = pigview::SecondsOption(options); seconds && mTextCountDown)
        mTextCountDown->setText(TimeUtil::GetRefreshTime(*seconds));
    return std::nullopt;
}

void AtmPageNew::OnDisable() {
    // The handler points at this object, so it must not stay registered after the page is
    // disabled. Listening starts again only when the page is drawn in the Full state.
    ListenCountDown(false);
}

// --- buttons ---

void AtmPageNew::OnQuitClick() {
    // Done before the event goes out, so that listeners refreshing on it find the pig already
    // given up.
    ATMManager::Instance().QuitBuyWhenCountDown();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    mIsNeedResetWhenClose = false;  // given up already
    Close();
}

void AtmPageNew::Close() {
    PageManager::Instance()._curPageName = "WinPage";
    // Worked out before the flag is cleared on the next line. Closing in Half or Full keeps the
    // pig; in CountDown it is given up, provided the flag is still set.
    const bool giveUp = mIsNeedResetWhenClose && mShowState == E_AtmState::CountDown;
    mIsNeedResetWhenClose = false;  // a page only hidden must not give the pig up twice
    engine::Trace::Line("popup", "GoldPigPopPage closes" + std::string(giveUp ? ": the pig is given up" : ""));
    if (pigview::InWinPage(gameObject()))
        gameObject()->SetActive(false);
    else
        PopPageBase::Close();
    // Runs after the page has been hidden or closed, and relies on the local result because the
    // member is false by now.
    if (giveUp) ATMManager::Instance().QuitBuyWhenCountDown();
}

void AtmPageNew::Buy() {
    // Cleared before the purchase begins, so that neither closing during it nor the Close after
    // the payout gives up the pig being bought.
    mIsNeedResetWhenClose = false;
    // The award pop-up shows this amount, taken at the press; the number handed to OnPaid is not
    // used.
    ShowGem = ATMManager::Instance().atm ? ATMManager::Instance().atm->gem : 0;
    HudManager::Instance().PopWaitView();
    engine::Ref<AtmPageNew> self(this);
    ATMManager::Instance().BuyATM([self](int paid) {
        if (self) self->OnPaid(paid);
    });
}

void AtmPageNew::OnPaid(int /*paid*/) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, Options{});
    engine::Ref<AtmPageNew> self(this);
    pigview::PlayPayout(this, animator, _gameEffect, _Effect, WaitTime, PopPageWaiteTime, [self](bool shown) {
        if (!self) return;
        // Only a payout that was shown hides the wait view here and opens the award; the page
        // closes in both cases. The pop-up's options copy ShowGem, so it can be zeroed at once.
        if (shown) {
            HudManager::Instance().HideWaitViewFull();
            PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(self->ShowGem)});
            self->ShowGem = 0;
        }
        self->Close();
    });
}

void AtmPageNew::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Field("WaitTime", WaitTime);
    fields.Field("PopPageWaiteTime", PopPageWaiteTime);
    fields.Asset("LevelPigS1", LevelPigS1);
    fields.Asset("LevelPigS2", LevelPigS2);
    fields.Asset("LevelPigS3", LevelPigS3);
    fields.Asset("LevelPigS4", LevelPigS4);
    fields.Asset("LevelPigS5", LevelPigS5);
    fields.Ref("GOPig1", GOPig1);
    fields.Ref("GOPig2", GOPig2);
    fields.Ref("_Money", _Money);
    fields.Ref("mTextAmount", mTextAmount);
    fields.Ref("mTextPercent", mTextPercent);
    fields.Ref("mBarPercent", mBarPercent);
    fields.Ref("mImgBgEmpty", mImgBgEmpty);
    fields.Ref("mImgBgHave", mImgBgHave);
    fields.Ref("mTextTipTitle", mTextTipTitle);
    fields.Ref("mTextTip", mTextTip);
    fields.Ref("mTextHit", mTextHit);
    fields.Ref("mBtnOk", mBtnOk);
    fields.Ref("mBtnCancle", mBtnCancle);
    fields.Ref("mBtnBuy", mBtnBuy);
    fields.Ref("mBtnQuit", mBtnQuit);
    fields.Ref("mGbPigEmpty", mGbPigEmpty);
    fields.Ref("mGbPigHave", mGbPigHave);
    fields.Ref("mGbPigFull", mGbPigFull);
    fields.Ref("mGbPigFullBgLight", mGbPigFullBgLight);
    fields.Ref("mTextCountDown", mTextCountDown);
    fields.Ref("animator", animator);
    fields.RefList("_gameEffect", _gameEffect);
    fields.RefList("_Effect", _Effect);
}
