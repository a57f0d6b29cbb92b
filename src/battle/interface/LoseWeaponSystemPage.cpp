/*
 * Offers one weapon at a possibly reduced price and carries out the purchase. Init reads the
 * weapon, the price factor and the defeat flag from the options; Start depends on them to fill the
 * labels and to load the purchase item PI, without which BuyClick does nothing. The weapon's model
 * is shown at once or after the player asks for its download, and isEnterDownload remembers that
 * request. The bus handlers are live while the page is enabled, and the closing paths give up the
 * page's name in PageManager.
 */
#include "battle/interface/LoseWeaponSystemPage.h"

#include "armory/Player3DShow.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "armory/WeaponSystemPro.h"
#include "battle/interface/BattlePageParts.h"
#include "battle/interface/PVEUIManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "store/offers/OfferView.h"
#include "store/offers/OneTimeDiscount.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_LoseWeaponSystemPage =
    engine::ComponentRegistry::Register<LoseWeaponSystemPage>("LoseWeaponSystemPage");

// Serves as the trace prefix and as the current page name; ClosePage compares against it.
constexpr const char* kPage_LoseWeaponSystemPage = "LoseWeaponSystemPage";

void Note_LoseWeaponSystemPage(const std::string& text) {
    engine::Trace::Line("popup", std::string(kPage_LoseWeaponSystemPage) + " " + text);
}

// Accepts a float or a double. Any other type gives 1, which means the full price.
float FactorOption_LoseWeaponSystemPage(const std::any& option) {
    if (const auto* f = std::any_cast<float>(&option)) return *f;
    if (const auto* d = std::any_cast<double>(&option)) return static_cast<float>(*d);
    return 1;
}

using Handler_LoseWeaponSystemPage = MaybeOptions (LoseWeaponSystemPage::*)(bool, const MaybeOptions&);
// OnEnable and OnDisable walk this same table, so what one registers the other removes.
const std::vector<std::pair<const std::string*, Handler_LoseWeaponSystemPage>>&
PageEvents_LoseWeaponSystemPage() {
    static const std::vector<std::pair<const std::string*, Handler_LoseWeaponSystemPage>> events = {
        {&UIEventKeyDef::UI_TopMenu_LosePageBackBtnClick, &LoseWeaponSystemPage::BackBtnClick},
        {&UIEventKeyDef::UI_LoseWeaponSystemPage_Close, &LoseWeaponSystemPage::CloseEvent},
        {&UIEventKeyDef::UI_WinPage_LoseWeaponSystemPageDownload, &LoseWeaponSystemPage::DownloadEvent},
    };
    return events;
}
}  // namespace

LoseWeaponSystemPage::LoseWeaponSystemPage() {
    RegisterMethod("BuyClick", [this](const std::any& arg) {
        const int* type = std::any_cast<int>(&arg);
        // An argument that is not an int falls back to paying with diamonds.
        BuyClick(type ? *type : static_cast<int>(PriceType::Diamond));
    });
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
    RegisterMethod("SucCloseClick", [this] { SucCloseClick(); });
    RegisterMethod("FitBtnClick", [this] { FitBtnClick(); });
    RegisterMethod("ClosePage", [this] { ClosePage(); });
}

void LoseWeaponSystemPage::ShowTopBar() {
    if (TopMenu* top = PageManager::Instance().topMenu.get()) {
        top->gameObject()->SetActive(true);
        top->LosePageTopMenu();
    }
}

void LoseWeaponSystemPage::OnAwake() {
    PopPageBase::OnAwake();
    ShowTopBar();
    battlepage::SetShown(engine::SceneObject::Find("BattleUI/TopMenu/TopMenu(Clone)/Setting"), false);
    // The battle's own bar names its settings button this way.
    battlepage::SetShown(engine::SceneObject::Find("BattleUI/BattleTopMenuUIRoot/TopMenu(Clone)/Config"),
                         false);
    cg = canvasGroup;
}

void LoseWeaponSystemPage::OnEnable() {
    // Repeated here after OnAwake, so the bar comes back in its lose-page form each time the page
    // is enabled again.
    ShowTopBar();
    for (const auto& [name, handler] : PageEvents_LoseWeaponSystemPage())
        EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
}

void LoseWeaponSystemPage::OnDisable() {
    for (const auto& [name, handler] : PageEvents_LoseWeaponSystemPage())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
}

void LoseWeaponSystemPage::OnPageDestroy() {
    // OnDisable may thus run more than once for a single OnEnable; keep in it just work that can
    // be repeated.
    OnDisable();
    PopPageBase::OnPageDestroy();
}

void LoseWeaponSystemPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Set before the options are checked, so ClosePage finds its own name even when the page was
    // opened without a weapon.
    PageManager::Instance()._curPageName = kPage_LoseWeaponSystemPage;
    if (!options || options->empty()) return;
    weaponInfo = offerview::WeaponOption((*options)[0]);
    // The options are positional, and a missing one leaves its member as it was.
    if (options->size() > 1) Dis = FactorOption_LoseWeaponSystemPage((*options)[1]);
    if (options->size() > 2)
        if (const bool* lose = std::any_cast<bool>(&(*options)[2])) isLose = *lose;
}

// Gives 0 both before PI is loaded and for a currency the item has no price in.
int64_t LoseWeaponSystemPage::FullPrice(int type) const {
    if (!PI) return 0;
    auto it = PI->price_all.find(type);
    return it == PI->price_all.end() ? 0 : it->second;
}

void LoseWeaponSystemPage::Start() {
    if (!weaponInfo) {
        // Opened without a weapon: nothing to offer.
        Note_LoseWeaponSystemPage("opened without a weapon: closed");
        ClosePage();
        // The lines below use weaponInfo without a check, so closing alone would not be enough.
        return;
    }
    if (_weaponpro) _weaponpro->init(weaponInfo->id, nullptr);
    isShowDownload();
    const std::string name = Wexlo::Localization::GetText(weaponInfo->name);
    battlepage::SetText(WeaponCellName, name);
    battlepage::SetText(WeaponName, name);
    battlepage::SetText(WeaponCellChapter,
                        Assert::Format(Wexlo::Localization::GetText("Equip033"), {weaponInfo->chaptershow}));
    // The exact comparison works because full price is the literal 1, which a float holds exactly.
    // At full price the discount badges and the old price are hidden.
    if (Dis == 1) {
        battlepage::SetShown(DisIcon, false);
        battlepage::SetShown(JewelLastPrice, false);
        battlepage::SetShown(WeaponCellDisIcon, false);
    }
    // Types 2 and 6 share one block and type 5 has the other; for any other type both stay as the
    // template set them.
    if (weaponInfo->type == 2 || weaponInfo->type == 6) {
        battlepage::SetShown(Snipe, true);
        battlepage::SetShown(ShotGun, false);
    } else if (weaponInfo->type == 5) {
        battlepage::SetShown(ShotGun, true);
        battlepage::SetShown(Snipe, false);
    }
    const std::string off = OneTimeDiscount::DiscountText(Dis);
    battlepage::SetText(WeaponCellDisText, off);
    battlepage::SetText(DisText, off);
    // The purchase item is looked up by the weapon's own id. This has to happen before FullPrice,
    // which returns 0 without it.
    PI = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponInfo->id);
    const int64_t full = FullPrice(static_cast<int>(PriceType::Diamond));
    // BuyClick gets its price from the same function, so the price shown and the price charged
    // come from one calculation.
    const int64_t shown = OneTimeDiscount::ChargedPrice(Dis, full);
    battlepage::SetText(JewelLastPrice, std::to_string(full));
    battlepage::SetText(JewelPrice, TopMenu::ConverInfo(TopMenu::ConvertInt(shown)));
    Note_LoseWeaponSystemPage("weapon " + std::to_string(weaponInfo->id) + " off " + off + ", diamonds " +
                              std::to_string(full) + " -> " + std::to_string(shown));
}

void LoseWeaponSystemPage::isShowDownload() {
    if (!weaponInfo) return;
    auto data = StorageManager::Instance().GetLocalWeaponData(weaponInfo->id);
    const bool coming = WeaponDownloadOffer::IsComing(weaponInfo);
    // Any one of three conditions shows the model: the player asked for the download, the weapon
    // is already stored locally, or WeaponDownloadOffer reports it as coming.
    if (isEnterDownload || (data && data->IsWeaponDownloaded()) || coming) {
        battlepage::SetShown(player3DShow, true);
        battlepage::SetShown(EnterDownloadBtn, false);
        if (!player3DShow) return;
        engine::Ref<LoseWeaponSystemPage> self(this);
        player3DShow->ShowWeaponWichCheck(
            weaponInfo->id,
            [self] {
                // Runs from the model's callback, by which time the page or its button may be
                // gone, so both are checked.
                if (self && self->JewelBuyBtn) self->JewelBuyBtn->setInteractable(true);
            },
            false, true, true, false, true);
        return;
    }
    // No model to show yet: the download button is left as it stands and gets its text.
    battlepage::SetShown(player3DShow, false);
    battlepage::SetText(EnterDownloadText, WeaponDownloadOffer::Text(weaponInfo));
}

void LoseWeaponSystemPage::EnterDownloadBtnClick() {
    // The flag has to be set before isShowDownload, which would otherwise take the download branch
    // again.
    isEnterDownload = true;
    battlepage::SetShown(EnterDownloadBtn, false);
    battlepage::SetShown(player3DShow, false);
    isShowDownload();
}

void LoseWeaponSystemPage::BuyClick(int clickType) {
    if (!weaponInfo || !PI) return;
    // Read once at the tap and captured below, so the report after the purchase uses the same
    // answer as the one made here.
    const bool morePower = battlepage::StageAsksMorePower();
    auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    if (morePower) ga.FireInsufficientWinWeaponClickNum();
    else ga.FirePlentyWinWeaponBtnClickNum();
    const Currency price(static_cast<PriceType>(clickType), OneTimeDiscount::ChargedPrice(Dis, FullPrice(clickType)));
    // True means the player can pay; on false the purchase ends here, before any request is sent.
    if (!StoreManager::PopNotEnoughMoneyView(price)) {
        Note_LoseWeaponSystemPage("not enough money for " + std::to_string(price.Price));
        return;
    }
    // A count that was never set buys one piece; a count already set is kept.
    if (_buyingCount == 0) _buyingCount = 1;
    engine::Ref<LoseWeaponSystemPage> self(this);
    // Copies of the pointers let the callback finish its work without the page. They are plain
    // pointers, so the records have to outlive the request.
    const Wexlo::WeaponInfo* info = weaponInfo;
    const Wexlo::PurchaseItem* goods = PI;
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        PI->id, _buyingCount, false, clickType, Dis, [self, info, goods, price, morePower](const auto&) {
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) analytics->OnWeaponBuy(*info, price);
            PVEUIManager* ui = PVEUIManager::Instance();
            const std::string page = ui ? ui->CurrentPage : "";
            auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
            // The name was set by the result page below this one. A purchase on a stage that does
            // not ask for more power reports neither event.
            if (page == "LosePage" && morePower) ga.FireInsufficientLoseWeaponBuy();
            else if (page == "WinPage" && morePower) ga.FireInsufficientWinWeaponBuyNum();
            UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pay_success, true, 1, false);
            EventDispatcher::SendEvent(UIEventKeyDef::UI_BUY_WEAPON_SUCCESS, Options{std::any(goods)});
            EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_OnWeaponHave, Options{});
            PageManager::Instance().PopPage("WeaponBuySuc", Options{std::any(info)});
            Note_LoseWeaponSystemPage("bought weapon " + std::to_string(info->id) + " for " +
                                      std::to_string(price.Price));
            // The purchase is reported and announced even when the page is gone; only hiding it
            // needs the page.
            if (self) self->gameObject()->SetActive(false);
        });
}

void LoseWeaponSystemPage::SucCloseClick() {
    gameObject()->SetActive(false);
    // Passes the weapon along with the page name, as LosePage does for the gold weapon.
    battlepage::GoUIScene(Options{std::string("WeaponSystemPage"), std::any(weaponInfo)});
}

void LoseWeaponSystemPage::FitBtnClick() { SucCloseClick(); }

void LoseWeaponSystemPage::ClosePage() {
    PopPageBase::Close();
    PageManager& pages = PageManager::Instance();
    // The name is given up only if it is still this page's, so a page that has taken it since
    // keeps it. The value is the text "null", not an empty string.
    if (pages._curPageName == kPage_LoseWeaponSystemPage) pages._curPageName = "null";
}

MaybeOptions LoseWeaponSystemPage::BackBtnClick(bool, const MaybeOptions&) {
    // Closes before sending, so listeners find the page name already given up. CloseEvent closes
    // the same way without announcing it.
    ClosePage();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_LosePageWeaponSystemBackShowOneTimeDiscontPage, Options{});
    return std::nullopt;
}

MaybeOptions LoseWeaponSystemPage::CloseEvent(bool, const MaybeOptions&) {
    ClosePage();
    return std::nullopt;
}

MaybeOptions LoseWeaponSystemPage::DownloadEvent(bool, const MaybeOptions&) {
    // Only remembers the request; the view changes the next time isShowDownload runs.
    isEnterDownload = true;
    return std::nullopt;
}

void LoseWeaponSystemPage::Serialize(engine::Fields& f) {
    // weaponInfo, Dis and isLose are not among these fields, since Init takes them from the
    // options.
    PopPageBase::Serialize(f);
    f.Ref("WeaponName", WeaponName);
    f.Ref("WeaponCellName", WeaponCellName);
    f.Ref("WeaponCellChapter", WeaponCellChapter);
    f.Ref("Snipe", Snipe);
    f.Ref("ShotGun", ShotGun);
    f.Ref("player3DShow", player3DShow);
    f.Ref("GoldBuyBtn", GoldBuyBtn);
    f.Ref("JewelBuyBtn", JewelBuyBtn);
    f.Ref("BothGoldBuyBtn", BothGoldBuyBtn);
    f.Ref("BothJewelBuyBtn", BothJewelBuyBtn);
    f.Ref("DisIcon", DisIcon);
    f.Ref("WeaponCellDisIcon", WeaponCellDisIcon);
    f.Ref("DisText", DisText);
    f.Ref("WeaponCellDisText", WeaponCellDisText);
    f.Ref("JewelLastPrice", JewelLastPrice);
    f.Ref("JewelPrice", JewelPrice);
    f.Ref("GoldLastPrice", GoldLastPrice);
    f.Ref("BothGoldLastPrice", BothGoldLastPrice);
    f.Ref("BothJewelLastPrice", BothJewelLastPrice);
    f.Ref("GoldPrice", GoldPrice);
    f.Ref("BothJewelPrice", BothJewelPrice);
    f.Ref("BothGoldPrice", BothGoldPrice);
    f.Ref("_weaponpro", _weaponpro);
    f.Ref("EnterDownloadBtn", EnterDownloadBtn);
    f.Ref("EnterDownloadText", EnterDownloadText);
}
