/*
 * Shows the amounts of a gift and lets the player close the pop-up or watch a video for the same
 * amounts again. Init unpacks the options into the placement and the two amounts, which the double
 * button later hands to the advertising manager. When that reports back, a result pop-up opens and
 * this one closes. Between enabling and disabling, a listener turns the double button off once
 * there is no video to play.
 */
#include "progression/online/DailyLoginGetPop.h"

#include <any>
#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_DailyLoginGetPop =
    engine::ComponentRegistry::Register<DailyLoginGetPop>("DailyLoginGetPop");

// any_cast matches the exact type only, so each type a caller may pack is tried in turn. Absent
// options, a short list or another type give 0. An int64_t is narrowed, so amounts have to fit an
// int.
int IntAt_DailyLoginGetPop(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return 0;
    const std::any& v = (*options)[i];
    if (auto* n = std::any_cast<int>(&v)) return *n;
    if (auto* n = std::any_cast<int64_t>(&v)) return static_cast<int>(*n);
    if (auto* t = std::any_cast<AdvertisementType>(&v)) return static_cast<int>(*t);
    return 0;
}

// One line of the gift: hidden below 1, else its icon and its amount in the top bar's short form.
void ShowLine(int amount, const engine::Ref<engine::SceneObject>& line, const engine::Ref<engine::Image>& icon,
              const std::string& iconName, const engine::Ref<engine::Text>& number) {
    // Icon and text are set even for a line that ends up hidden; only the last step depends on the
    // amount.
    if (icon) icon->setSprite(Wexlo::ResUtil::GetEquipIcon(iconName));
    if (number) number->setText(TopMenu::ConverInfo(TopMenu::ConvertInt(amount)));
    if (line) line->SetActive(amount >= 1);
}
}  // namespace

DailyLoginGetPop::DailyLoginGetPop() {
    RegisterMethod("sigleGiftClickTime", [this] { sigleGiftClickTime(); });
    RegisterMethod("doubleGiftClickTime", [this] { doubleGiftClickTime(); });
}

void DailyLoginGetPop::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    adtype = static_cast<AdvertisementType>(IntAt_DailyLoginGetPop(options, 0));
    doubleGold = IntAt_DailyLoginGetPop(options, 1);
    doubleGem = IntAt_DailyLoginGetPop(options, 2);
    // With 500 gold and 0 diamonds, the gold line shows and the diamond line is hidden.
    ShowLine(doubleGold, GlodPoint, Gold, "icon_gold", GoldNum);
    ShowLine(doubleGem, GemPoint, Gem, "icon_diamond", GemNum);
    // OnVideoRefresh may have turned the button off during an earlier showing, and nothing else in
    // this class turns it on again.
    if (doubleGift) doubleGift->setInteractable(true);
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Getcoin, true, 1, false);
    engine::Trace::Line("popup", "DailyLoginGetPop [" + std::to_string(static_cast<int>(adtype)) + ", " +
                                     std::to_string(doubleGold) + ", " + std::to_string(doubleGem) + "]");
}

void DailyLoginGetPop::sigleGiftClickTime() {
    Close();
}

void DailyLoginGetPop::doubleGiftClickTime() {
    auto& adverts = AdvertisingManager::Instance();
    // The allowance is the main page's; the view itself is reported under the received placement.
    if (!adverts.IsPlayVideo(AdvertisementType::MainPageExcitation)) {
        adverts.PopNoVideoNotice("download009", 7);
        return;
    }
    engine::Trace::Line("popup", "DailyLoginGetPop doubles gold " + std::to_string(doubleGold) + " gems " +
                                     std::to_string(doubleGem) + " by video " +
                                     std::to_string(static_cast<int>(adtype)));
    // The callback runs later, so it holds copies of the amounts instead of reading the fields of
    // a page that may have gone by then.
    const int gold = doubleGold, gems = doubleGem;
    engine::Ref<DailyLoginGetPop> self(this);
    adverts.AutoVideoAdvertisiment(gold, gems, adtype, [self, gold, gems](const AddMoney&) {
        // The result shows the amounts asked for, not the values in the AddMoney answer. It opens
        // whether or not this pop-up still exists; only the closing needs the page, hence the test
        // on the reference.
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(gold), std::any(gems)});
        if (self) self->Close();
    });
}

// --- the video state, while shown ---

void DailyLoginGetPop::OnEnable() {
    // Guards against a second registration, which would call the handler twice per event.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::RegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                              engine::Handler::Of(this, &DailyLoginGetPop::OnVideoRefresh));
}

void DailyLoginGetPop::OnDisable() {
    StopListening();
}

void DailyLoginGetPop::OnPageDestroy() {
    // OnDisable may have stopped the listening already; the flag then makes this call do nothing.
    // It covers a page destroyed while still listening, whose handler would otherwise point at a
    // dead object.
    StopListening();
    PopPageBase::OnPageDestroy();
}

void DailyLoginGetPop::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                                engine::Handler::Of(this, &DailyLoginGetPop::OnVideoRefresh));
}

MaybeOptions DailyLoginGetPop::OnVideoRefresh(bool, const MaybeOptions& options) {
    // Only the double button is affected; the player can still close the pop-up with the single
    // one.
    if (IsPlayNoAd(options) && doubleGift) doubleGift->setInteractable(false);
    return std::nullopt;
}

void DailyLoginGetPop::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("Gold", Gold);
    fields.Ref("Gem", Gem);
    fields.Ref("GoldNum", GoldNum);
    fields.Ref("GemNum", GemNum);
    fields.Ref("GlodPoint", GlodPoint);
    fields.Ref("GemPoint", GemPoint);
    fields.Ref("sigleGift", sigleGift);
    fields.Ref("doubleGift", doubleGift);
}
