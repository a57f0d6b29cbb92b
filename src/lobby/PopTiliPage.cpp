/*
 * Shows the player's energy against its cap and offers a refill for diamonds or for a watched
 * video. Init and the answers to a purchase or video go through refushui, which reads energy,
 * price and video offer afresh, so the page never relies on older figures. It listens to the
 * energy clock from Init until Close, and to video availability while enabled. Callbacks hold a
 * checked reference, as the page may be closed or destroyed before an answer arrives.
 */
#include "lobby/PopTiliPage.h"

#include <string>

#include "battle/interface/PVEUIManager.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "data/StaticValueManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "lobby/TiliMag.h"
#include "platform/AdvertisementType.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleInfo.h"
#include "progression/UserRoleManager.h"
#include "services/EpBuyService.h"
#include "store/PriceType.h"
#include "store/PushgitManager.h"
#include "store/topup/StorePageLS.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_PopTiliPage = engine::ComponentRegistry::Register<PopTiliPage>("PopTiliPage");

constexpr const char* kFirstBuyKey = "IsFirstBuyEP";

bool NeverBought() {
    float stored = 0;
    return LocalDataManager::Instance().GetValue(kFirstBuyKey, stored) == 0;
}

// Registers or drops a handler once, whichever way it is asked.
void Listen_PopTiliPage(const std::string& event, const EventDispatcher::OnEvent& handler, bool& listening,
                        bool on) {
    // Makes repeated calls harmless: a second Init doesn't register the time handler twice, and
    // OnPageDestroy after Close finds nothing left to drop.
    if (on == listening) return;
    listening = on;
    if (on)
        EventDispatcher::RegEvent(event, handler);
    else
        EventDispatcher::UnRegEvent(event, handler);
}

SDK::AnalyticsManagerSDK* Analytics_PopTiliPage() {
    return SDK::FalcrestSDKMgr::GetInstance().MyAnalytics.get();
}
}  // namespace

PopTiliPage::PopTiliPage() {
    RegisterMethod("BuyTiLi", [this] { BuyTiLi(); });
    RegisterMethod("LookVideo", [this] { LookVideo(); });
    RegisterMethod("Close", [this] { Close(); });
}

void PopTiliPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    ListenTime(true);
    refushui();
}

void PopTiliPage::ReadPrice() {
    IsFirstBuyEP = NeverBought();
    // The first purchase on this device has its own fixed price; later ones take the configured
    // value.
    value = IsFirstBuyEP ? static_cast<float>(FirstPrice)
                         : StaticValueManager::Instance().GetStaticValue(StaticType::FullEp);
}

void PopTiliPage::refushui() {
    const int ep = TiliMag::PlayerEp(), cap = UserRoleInfo::GetMaxEp();
    // Shown only to a player who has never bought and has exactly 0 energy; 1 is enough to hide
    // it.
    if (Buytili) Buytili->SetActive(NeverBought() && ep == 0);
    if (EpText) EpText->setText(std::to_string(ep) + "/" + std::to_string(cap));
    ReadPrice();
    const int price = static_cast<int>(value);
    if (MoneyText) MoneyText->setText(std::to_string(price));
    const bool video = AdvertisingManager::Instance().IsEpVideoAdvertisiment();
    if (_Video) _Video->SetActive(video);
    if (video)
        if (auto* analytics = Analytics_PopTiliPage()) analytics->OnRewardBtnEnable(AdvertisementType::EPPop);
    engine::Trace::Line("popup", "PopTiliPage " + std::to_string(ep) + "/" + std::to_string(cap) + ", price " +
                                     std::to_string(price) + (IsFirstBuyEP ? " (first purchase)" : "") +
                                     (video ? ", video offered" : ""));
}

void PopTiliPage::BuyTiLi() {
    // The checks run from limit to cap to price, and each ends the attempt with its own message.
    // Only a full energy bar also closes the page; the other two leave it open.
    if (PushgitManager::Instance().IsMaxEp()) {
        HudManager::Instance().PopOneBtnCuStom(nullptr, "", "promname12", "Equip008", false);
        return;
    }
    if (TiliMag::PlayerEp() >= UserRoleInfo::GetMaxEp()) {
        HudManager::Instance().PopOneBtnCuStom(nullptr, "", "114", "Equip014", false);
        Close();
        return;
    }
    // The flag the request carries comes from the device key now, not from what was shown earlier.
    ReadPrice();
    auto& role = UserRoleManager::Instance();
    // Only a price above the balance is refused: with 50 diamonds a price of 50 goes through and
    // 51 opens the popup.
    if (value > static_cast<float>(role.GetMoneyWithType(PriceType::Diamond))) {
        // std::any keeps the exact type, so the popup must read the first entry with the very type
        // of value, not as another number type.
        PageManager::Instance().PopPage("StorePopupLackMoney",
                                        Options{std::any(value), std::any(PriceType::Diamond), std::any(1)});
        return;
    }
    const int playerId = role.userRoleInfo ? role.userRoleInfo->srvData.id : 0;
    // Copied for the callback, since refushui runs there before the analytics call and may already
    // have replaced value with the price of the next purchase.
    const int price = static_cast<int>(value);
    EpBuyService::Instance().EpBuy(
        {{"pid", std::to_string(playerId)}, {"IsFirst", IsFirstBuyEP ? "True" : "False"}},
        [ref = engine::Ref<PopTiliPage>(this), price](const nlohmann::json&) {
            engine::Trace::Line("popup", "PopTiliPage: bought for " + std::to_string(price) + " diamonds: energy " +
                                             std::to_string(TiliMag::PlayerEp()) + ", diamonds " +
                                             std::to_string(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond)));
            if (ref) ref->refushui();
            if (auto* analytics = Analytics_PopTiliPage()) analytics->OnBuyTili(price);
        });
    // Runs right after the request is handed over, without depending on its result; the callback
    // refreshes the page if it still exists.
    Close();
}

void PopTiliPage::LookVideo() {
    auto& adverts = AdvertisingManager::Instance();
    if (!adverts.IsPlayVideo(AdvertisementType::EPPop)) return;
    adverts.PlayOtherVideoAdvertisiment(AdvertisementType::EPPop, nullptr,
                                        [ref = engine::Ref<PopTiliPage>(this)](const nlohmann::json&) {
                                            if (ref) ref->refushui();
                                        });
}

void PopTiliPage::Close() {
    // Dropped in all three cases below. A page that is only hidden must go through Init again to
    // follow the energy clock.
    ListenTime(false);
    // Tested before the battle case, so closing inside the lose page hides this page without
    // touching the time scale. Only outside both does the normal popup closing run.
    if (StorePageLS::InsideLosePage(*this)) {
        gameObject()->SetActive(false);
    } else if (PVEUIManager::Instance()) {
        // Opened from the pause or lose flow: the battle stays paused behind it.
        gameObject()->SetActive(false);
        engine::Time::setTimeScale(0);
    } else {
        PopPageBase::Close();
    }
}

void PopTiliPage::OnPageDestroy() {
    // Covers a page destroyed without Close or OnDisable; a handler left registered would point at
    // a dead page.
    ListenTime(false);
    ListenVideo(false);
    PopPageBase::OnPageDestroy();
}

void PopTiliPage::OnEnable() {
    ListenVideo(true);
}

void PopTiliPage::OnDisable() {
    ListenVideo(false);
}

MaybeOptions PopTiliPage::OnChangeTime(bool, const MaybeOptions& options) {
    if (!TimeText || !options || options->empty()) return std::nullopt;
    // The pointer form of any_cast gives null for any other type, so an int or float payload is
    // ignored instead of throwing.
    if (const double* seconds = std::any_cast<double>(&options->front()))
        TimeText->setText(TimeUtil::ToDateTime(*seconds));
    return std::nullopt;
}

MaybeOptions PopTiliPage::OnVideoRefresh(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const std::any& state = options->front();
    // The state may come as the enum or as a plain int; -1 stands for any other payload and is
    // meant to match no state.
    int shown = -1;
    if (const auto* s = std::any_cast<E_AdState>(&state))
        shown = static_cast<int>(*s);
    else if (const auto* i = std::any_cast<int>(&state))
        shown = *i;
    // This handler only hides the offer. It comes back through refushui, which asks the
    // advertising manager again.
    if (shown == static_cast<int>(E_AdState::PlayNoAd) && _Video) _Video->SetActive(false);
    return std::nullopt;
}

void PopTiliPage::ListenTime(bool on) {
    Listen_PopTiliPage(UIEventKeyDef::UI_EP_ChangeTime, engine::Handler::Of(this, &PopTiliPage::OnChangeTime),
                       timeListening_, on);
}

void PopTiliPage::ListenVideo(bool on) {
    Listen_PopTiliPage(UIEventKeyDef::Data_RewardVideoRefrush,
                       engine::Handler::Of(this, &PopTiliPage::OnVideoRefresh), videoListening_, on);
}

void PopTiliPage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("EpText", EpText);
    f.Ref("TimeText", TimeText);
    f.Ref("MoneyText", MoneyText);
    f.Ref("Buytili", Buytili);
    f.Ref("_Video", _Video);
}
