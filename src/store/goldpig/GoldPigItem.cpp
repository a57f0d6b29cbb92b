/*
 * Draws the pig's entry from the state and level held by ATMManager. Enabling and the refresh
 * event both end in ChangeGoldBigState, while a countdown event only rewrites the time text. The
 * bus registration lasts from Awake to OnDestroy rather than following the active flag, so an
 * entry that has hidden itself can still be brought back by a refresh. The diamonds are written
 * once, in Start.
 */
#include "store/goldpig/GoldPigItem.h"

#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "store/goldpig/PigView.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_GoldPigItem = engine::ComponentRegistry::Register<GoldPigItem>("GoldPigItem");
}  // namespace

GoldPigItem::GoldPigItem() {
    RegisterMethod("GoldBigBtnOnClick", [this] { GoldBigBtnOnClick(); });
}

void GoldPigItem::Awake() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, engine::Handler::Of(this, &GoldPigItem::OnPigRefresh));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate,
                              engine::Handler::Of(this, &GoldPigItem::OnCountDownUpdate));
}

// Mirrors Awake pair by pair: the handlers are bound to this object, so they must leave the bus
// before it goes.
void GoldPigItem::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh,
                                engine::Handler::Of(this, &GoldPigItem::OnPigRefresh));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate,
                                engine::Handler::Of(this, &GoldPigItem::OnCountDownUpdate));
}

// With no pig, the redraw switches the entry off again from within its own enabling.
void GoldPigItem::OnEnable() {
    Redraw();
}

void GoldPigItem::Start() {
    if (Money) Money->setText(std::to_string(ATMManager::Instance().GetAtmValue()));
}

void GoldPigItem::Redraw() {
    ChangeGoldBigState(pigview::PigState());
}

MaybeOptions GoldPigItem::OnPigRefresh(bool, const MaybeOptions&) {
    Redraw();
    return std::nullopt;
}

MaybeOptions GoldPigItem::OnCountDownUpdate(bool, const MaybeOptions& options) {
    // A payload without a number leaves the last text standing. The text is written in any state,
    // even while its object is hidden.
    if (auto seconds = pigview::SecondsOption(options); seconds && time)
        time->setText(TimeUtil::GetRefreshTime(*seconds));
    return std::nullopt;
}

void GoldPigItem::ChangeGoldBigState(E_AtmState state) {
    // Leaves before the sprite is loaded, since nothing of a hidden entry needs drawing.
    if (state == E_AtmState::None) {
        gameObject()->SetActive(false);
        return;
    }
    // A level outside 1 to 5 gives a null sprite, which is assigned like any other.
    if (ImgPig) ImgPig->setSprite(pigview::LevelSprite(LevelPigS1, LevelPigS2, LevelPigS3, LevelPigS4, LevelPigS5));
    auto colours = [this](const engine::Color& frame, const engine::Color& back) {
        if (BGkuang) BGkuang->setColor(frame);
        if (BG) BG->setColor(back);
    };
    switch (state) {
        case E_AtmState::Unlock:
            gameObject()->SetActive(true);
            pigview::Show(time, false);
            colours(BGkuangColorLevel1, BGColorLevel1);
            pigview::Show(BtnBG, false);
            pigview::Show(BGLight, false);
            break;
        case E_AtmState::Half:
        case E_AtmState::Full:
            gameObject()->SetActive(true);
            // Half and Full share the buy look; the countdown and the light belong to Full alone,
            // so both are switched explicitly to undo what an earlier state left.
            pigview::Show(time, state == E_AtmState::Full);
            if (state == E_AtmState::Half)
                colours(BGkuangColorLevel2, BGColorLevel2);
            else
                colours(BGkuangColorLevel3, BGColorLevel3);
            // The same button colour serves Half and Full; Unlock needs none because it hides the
            // button's background.
            if (BtnBG) BtnBG->setColor(BtnColor2);
            pigview::Show(BtnBG, true);
            pigview::Show(BGLight, state == E_AtmState::Full);
            break;
        default:
            break;  // the last chance keeps the entry's look
    }
}

void GoldPigItem::GoldBigBtnOnClick() {
    // The state is read at the click, not remembered from the last drawing, so the pop-up opens
    // with the current one. It travels boxed as the enum, one of the two forms StateOption
    // accepts.
    PageManager::Instance().PopPage("GoldPigPopPage", Options{std::any(pigview::PigState())});
}

void GoldPigItem::Serialize(engine::Fields& fields) {
    fields.Ref("Money", Money);
    fields.Ref("time", time);
    fields.Ref("ImgPig", ImgPig);
    fields.Ref("BG", BG);
    fields.Ref("BGkuang", BGkuang);
    fields.Ref("BtnBG", BtnBG);
    fields.Ref("BGLight", BGLight);
    fields.Asset("LevelPigS1", LevelPigS1);
    fields.Asset("LevelPigS2", LevelPigS2);
    fields.Asset("LevelPigS3", LevelPigS3);
    fields.Asset("LevelPigS4", LevelPigS4);
    fields.Asset("LevelPigS5", LevelPigS5);
    fields.Field("BGColorLevel1", BGColorLevel1);
    fields.Field("BGColorLevel2", BGColorLevel2);
    fields.Field("BGColorLevel3", BGColorLevel3);
    fields.Field("BGkuangColorLevel1", BGkuangColorLevel1);
    fields.Field("BGkuangColorLevel2", BGkuangColorLevel2);
    fields.Field("BGkuangColorLevel3", BGkuangColorLevel3);
    fields.Field("BtnColor2", BtnColor2);
}
