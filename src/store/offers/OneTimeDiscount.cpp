/*
 * Offers one weapon at a reduced diamond price, with a model preview, a purchase and a second
 * question before leaving. Init takes the weapon row and price factor from the options, finds the
 * goods and draws the offer; isShowDownload then picks between the model and the download prompt,
 * and runs again whenever the player returns to the offer. BuyClick rechecks ownership and balance
 * before its request, and the success callback works without the page. The displayed and the
 * checked price both come from ChargedPrice, so they follow the same rounding.
 */
#include "store/offers/OneTimeDiscount.h"

#include <cmath>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/GAEventKey.h"
#include "progression/UserRoleManager.h"
#include "store/PriceType.h"
#include "store/offers/OfferView.h"
#include "store/StoreManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_OneTimeDiscount =
    engine::ComponentRegistry::Register<OneTimeDiscount>("OneTimeDiscount");

constexpr int kNewbieWeapon = 101022;  // the tutorial's offer, followed by its own reports

void Report_OneTimeDiscount(const std::string& name) {
    SDK::GAEventKey::DirectSendEvent(name, 1);
}

void Note_OneTimeDiscount(const std::string& text) {
    engine::Trace::Line("popup", "OneTimeDiscount " + text);
}

// The power of the equipped weapon; none before sign-in.
std::optional<int> EquippedPower() {
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    auto equipped = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    if (!equipped) return std::nullopt;
    return equipped->power.Value();
}

// Accepts a float or a double, by exact type. Anything else, even an int, counts as 1, which means
// full price.
float FactorOption_OneTimeDiscount(const std::any& option) {
    if (const auto* f = std::any_cast<float>(&option)) return *f;
    if (const auto* d = std::any_cast<double>(&option)) return static_cast<float>(*d);
    return 1;
}
}  // namespace

OneTimeDiscount::OneTimeDiscount() {
    // The button may pass a price type as an int; without one the purchase is in diamonds.
    RegisterMethod("BuyClick", [this](const std::any& arg) {
        const int* type = std::any_cast<int>(&arg);
        BuyClick(type ? *type : static_cast<int>(PriceType::Diamond));
    });
    RegisterMethod("DetailClick", [this] { DetailClick(); });
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
    RegisterMethod("TwiceTipClose", [this] { TwiceTipClose(); });
    RegisterMethod("TwiceTipEnter", [this] { TwiceTipEnter(); });
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
    RegisterMethod("SucCloseClick", [this] { SucCloseClick(); });
    RegisterMethod("FitBtnClick", [this] { FitBtnClick(); });
    RegisterMethod("Close", [this] { Close(); });
}

// --- prices ---

int64_t OneTimeDiscount::ChargedPrice(float factor, int64_t price) {
    return static_cast<int64_t>(std::nearbyint(factor * static_cast<float>(price)));
}

// Turns the share paid into the share taken off: 0.75 gives (1 - 0.75) * 100, shown as "25%".
std::string OneTimeDiscount::DiscountText(float factor) {
    return engine::Format::General((1.0f - factor) * 100.0f) + "%";
}

// Returns 0 both when no goods is loaded and when the goods has no price of this type, so a caller
// cannot tell the two apart.
int64_t OneTimeDiscount::FullPrice(int type) const {
    if (!PI) return 0;
    auto it = PI->price_all.find(type);
    return it == PI->price_all.end() ? 0 : it->second;
}

// --- opening ---

void OneTimeDiscount::Awake() {
    PopPageBase::Awake();
    EventDispatcher::RegEvent(UIEventKeyDef::UI_LosePageWeaponSystemBackShowOneTimeDiscontPage,
                              engine::Handler::Of(this, &OneTimeDiscount::OnWeaponSystemBack));
}

// Unregisters the same object and method pair that Awake registered, so no event reaches the page
// after its destruction.
void OneTimeDiscount::OnDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_LosePageWeaponSystemBackShowOneTimeDiscontPage,
                                engine::Handler::Of(this, &OneTimeDiscount::OnWeaponSystemBack));
    PopPageBase::OnDestroy();
}

// Coming back from the weapon page may find the weapon downloaded by now, so the preview choice is
// made again. The event gets no answer.
MaybeOptions OneTimeDiscount::OnWeaponSystemBack(bool, const MaybeOptions&) {
    isShowDownload();
    return std::nullopt;
}

void OneTimeDiscount::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (CloseBtn) CloseBtn->onClick().AddListener([this] { CloseBtnClick(); });
    if (Detail) Detail->onClick().AddListener([this] { DetailClick(); });
    // At least the weapon and the factor are needed. With fewer options weaponInfo and PI are not
    // set here, and BuyClick and isShowDownload test for that.
    if (!options || options->size() < 2) return;
    weaponInfo = offerview::WeaponOption((*options)[0]);
    DisNum = FactorOption_OneTimeDiscount((*options)[1]);
    if (options->size() > 2)
        if (const bool* win = std::any_cast<bool>(&(*options)[2])) isWin = *win;
    if (!weaponInfo) {
        engine::Log::Error("OneTimeDiscount: opened without a weapon row");
        return;
    }
    // The goods is looked up by the weapon's own id, so this offer relies on both tables using the
    // same number for it.
    PI = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponInfo->id);
    if (weaponInfo->id == kNewbieWeapon) Report_OneTimeDiscount(SDK::GAEventKey::NewbieM25Show);

    const std::string off = DiscountText(DisNum);
    // A factor of exactly 1 gives 0 here and hides both discount labels and the icon, so a
    // full-price offer shows no "0%".
    const bool discounted = (1.0f - DisNum) * 100.0f != 0;
    if (Dis) Dis->setText(off);
    if (BtnDis) BtnDis->setText(off);
    if (Dis) offerview::SetShown(Dis->gameObject(), discounted);
    if (BtnDis) offerview::SetShown(BtnDis->gameObject(), discounted);
    offerview::SetShown(DisIcon.get(), discounted);

    std::string word;
    switch (weaponInfo->type) {
        case 2: word = Wexlo::Localization::GetText("Weapon046"); break;  // sniper rifle
        case 5: word = Wexlo::Localization::GetText("Weapon047"); break;  // shotgun
        case 6: word = Wexlo::Localization::GetText("Weapon049"); break;  // pistol
        default: break;
    }
    if (WeaponName) WeaponName->setText(Wexlo::Localization::GetText(weaponInfo->name) + " " + word);

    if (JewelBuyBtn) offerview::SetShown(JewelBuyBtn->gameObject(), true);
    // The opening price is always the diamond one; BuyClick looks the price up again for the
    // currency it is given.
    const int64_t full = FullPrice(static_cast<int>(PriceType::Diamond));
    if (JewelLastPrice) JewelLastPrice->setText(std::to_string(full));
    if (JewelPrice) JewelPrice->setText(TopMenu::ConverInfo(TopMenu::ConvertInt(ChargedPrice(DisNum, full))));
    Note_OneTimeDiscount("offers weapon " + std::to_string(weaponInfo->id) + " at " +
                         engine::Format::General(DisNum) + " of " + std::to_string(full));
    isShowDownload();
}

void OneTimeDiscount::isShowDownload() {
    if (!weaponInfo) return;
    auto data = StorageManager::Instance().GetLocalWeaponData(weaponInfo->id);
    const bool coming = WeaponDownloadOffer::IsComing(weaponInfo);
    // The model is shown if its data is downloaded, if the player has asked for it, or if the
    // download offer reports it as coming. Otherwise the prompt text is set and the model stays
    // hidden.
    if ((data && data->IsWeaponDownloaded()) || isEnterDownload || coming) {
        if (player3DShow) offerview::SetShown(player3DShow->gameObject(), true);
        if (EnterDownloadBtn) offerview::SetShown(EnterDownloadBtn->gameObject(), false);
        if (!player3DShow) return;
        engine::Ref<OneTimeDiscount> self(this);
        // The buy button is enabled from the preview's callback. That can come after the page has
        // closed, so the handle is tested first.
        player3DShow->ShowWeaponWichCheck(
            weaponInfo->id,
            [self] {
                if (self && self->JewelBuyBtn) self->JewelBuyBtn->setInteractable(true);
            },
            false, false, true, true, false);
        return;
    }
    if (EnterDownloadText) EnterDownloadText->setText(WeaponDownloadOffer::Text(weaponInfo));
    if (player3DShow) offerview::SetShown(player3DShow->gameObject(), false);
}

void OneTimeDiscount::EnterDownloadBtnClick() {
    // The flag must be set before isShowDownload runs, or a weapon not yet downloaded would fall
    // into the prompt branch and its model would be hidden again. It stays set, so later refreshes
    // keep the model.
    isEnterDownload = true;
    if (EnterDownloadBtn) offerview::SetShown(EnterDownloadBtn->gameObject(), false);
    if (player3DShow) offerview::SetShown(player3DShow->gameObject(), true);
    isShowDownload();
}

// --- buying ---

void OneTimeDiscount::BuyClick(int clickType) {
    if (!weaponInfo || !PI) return;
    if (offerview::Owns(weaponInfo->id)) {
        // Already in the arsenal (bought through another offer meanwhile): a second charge buys nothing.
        Note_OneTimeDiscount("weapon " + std::to_string(weaponInfo->id) +
                             " is owned already: nothing bought");
        return;
    }
    // This price serves the balance check and the purchase report. The request itself is given the
    // currency and the factor, not this amount.
    const Currency price(static_cast<PriceType>(clickType), ChargedPrice(DisNum, FullPrice(clickType)));
    if (weaponInfo->id == kNewbieWeapon) Report_OneTimeDiscount(SDK::GAEventKey::NewbieM25Buy);
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    const auto power = EquippedPower();
    // Compares the stage's required power with the equipped weapon's: 500 against 480 is too weak,
    // 480 against 480 is enough. A missing stage or power also counts as not strong enough here,
    // while the win page report below needs both to be present.
    const bool strongEnough = stage && power && stage->fire <= static_cast<float>(*power);
    Report_OneTimeDiscount(strongEnough ? "SwordOk01Buy" : "InsufficientOk01Buy");
    PVEUIManager* battle = PVEUIManager::Instance();
    if (battle && battle->CurrentPage == "WinPage" && stage && power && stage->fire > static_cast<float>(*power))
        Report_OneTimeDiscount("InsufficientOk01BuyOk");
    // A false result ends the click. The reports above have already been sent by then, so they
    // count attempts to buy and not completed purchases.
    if (!StoreManager::PopNotEnoughMoneyView(price)) return;

    engine::Ref<OneTimeDiscount> self(this);
    // The row pointers are copied so that the callback need not touch the page, which may be gone
    // when the answer comes. The rows themselves must outlive the request.
    const Wexlo::WeaponInfo* info = weaponInfo;
    const Wexlo::PurchaseItem* goods = PI;
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        PI->id, buyingCount == 0 ? 1 : buyingCount, false, clickType, DisNum, [info, goods, price](const auto&) {
            // Analytics may be absent, so it is tested; the sound, the two events and the success
            // popup follow either way. The first event carries the goods row, while the popup gets
            // the weapon row.
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) analytics->OnWeaponBuy(*info, price);
            UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pay_success, true, 1, false);
            EventDispatcher::SendEvent(UIEventKeyDef::UI_BUY_WEAPON_SUCCESS, Options{std::any(goods)});
            EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_OnWeaponHave, Options{});
            PageManager::Instance().PopPage("WeaponBuySuc", Options{std::any(info)});
        });
}

// --- the other buttons ---

void OneTimeDiscount::DetailClick() {
    if (weaponInfo && weaponInfo->id == kNewbieWeapon)
        Report_OneTimeDiscount(SDK::GAEventKey::NewbieM25Check);
    // The options have the order Init reads here: weapon row, price factor, then a flag.
    PageManager::Instance().PopPage("LoseWeaponSystemPage",
                                    Options{std::any(weaponInfo), std::any(DisNum), std::any(false)});
}

// Does not close the page: it hides the offer and shows the closing question, which TwiceTipClose
// takes back and TwiceTipEnter confirms.
void OneTimeDiscount::CloseBtnClick() {
    if (weaponInfo && weaponInfo->id == kNewbieWeapon)
        Report_OneTimeDiscount(SDK::GAEventKey::NewbieM25Close);
    offerview::SetShown(img_bg.get(), false);
    offerview::SetShown(ClosePage.get(), true);
}

void OneTimeDiscount::TwiceTipClose() {
    offerview::SetShown(img_bg.get(), true);
    offerview::SetShown(ClosePage.get(), false);
    // The offer is visible again, so the model or the prompt is chosen afresh.
    isShowDownload();
}

void OneTimeDiscount::TwiceTipEnter() {
    Note_OneTimeDiscount("given up");
    Close();
    // Each of the two back buttons is looked up by name in the scene and hidden if found; a
    // missing one is skipped.
    for (const char* name : {"LosePagebtn_back", "btn_back"})
        if (engine::SceneObject* button = engine::SceneObject::Find(name)) button->SetActive(false);
}

void OneTimeDiscount::SucCloseClick() {
    LeaveForArmory();
}

void OneTimeDiscount::FitBtnClick() {
    LeaveForArmory();
}

void OneTimeDiscount::LeaveForArmory() {
    // The weapon is read before Close, so the scene change does not depend on the page's fields
    // afterwards.
    const Wexlo::WeaponInfo* info = weaponInfo;
    Close();
    PageManager::Instance().GoScene("UIScene", Options{std::any(std::string("WeaponSystemPage")), std::any(info)});
}

void OneTimeDiscount::OnKeyBack() {
    // Closes after a tenth of a second, without the closing question. The string must match the
    // name registered in the constructor.
    Invoke("Close", 0.1f);
}

void OneTimeDiscount::Serialize(engine::Fields& fields) {
    // Base fields come first. Only the template's parts are bound here; the weapon, goods and
    // factor are set by Init.
    PopPageBase::Serialize(fields);
    fields.Ref("img_bg", img_bg);
    fields.Ref("ClosePage", ClosePage);
    fields.Ref("Dis", Dis);
    fields.Ref("BtnDis", BtnDis);
    fields.Ref("DisIcon", DisIcon);
    fields.Ref("WeaponName", WeaponName);
    fields.Ref("JewelBuyBtn", JewelBuyBtn);
    fields.Ref("JewelLastPrice", JewelLastPrice);
    fields.Ref("JewelPrice", JewelPrice);
    fields.Ref("player3DShow", player3DShow);
    fields.Ref("EnterDownloadBtn", EnterDownloadBtn);
    fields.Ref("EnterDownloadText", EnterDownloadText);
    fields.Ref("CloseBtn", CloseBtn);
    fields.Ref("Detail", Detail);
}
