/*
 * Fills and runs one store cell, which sells a gold pack, a diamond pack or a promotion offer, or
 * pays out for a video. Init resolves the row and sends offers to InitOffer; a completed fill ends
 * in RefreshUi, which also answers the refresh event. OnClick buys packs through CurrencyPack and
 * BuyLibao buys offers through the purchase road, with callbacks that check the cell before
 * touching it. The buying methods read the row, offer, weapon id and drawn counts that filling
 * left behind, so Init must come first.
 */
#include "store/topup/StoreItemCell.h"

#include <algorithm>
#include <any>

#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "common/StaticVoidCtrl.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/ItemRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "platform/GAEventKey.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/PromotionService.h"
#include "services/ServiceUtil.h"
#include "services/module_state.h"
#include "store/PackageBase.h"
#include "store/PackageManager.h"
#include "store/PackageTimeLimit.h"
#include "store/PromotionOffer.h"
#include "store/PurchaseRoad.h"
#include "store/topup/CurrencyPack.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreItemCell = engine::ComponentRegistry::Register<StoreItemCell>("StoreItemCell");

const std::string kTimeUpdate = "Data_Package_TimeLimit_TimeUpdate";

void Note_StoreItemCell(const std::string& text) {
    engine::Trace::Line("store", text);
}

void Active_StoreItemCell(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Null for a missing text or one without a parent, so HideParent can be called for widgets a cell
// lacks.
engine::SceneObject* ParentOf_StoreItemCell(const engine::Ref<engine::Text>& t) {
    if (!t) return nullptr;
    engine::Transform* parent = t->gameObject()->transform().parent();
    return parent ? parent->gameObject() : nullptr;
}

void HideParent(const engine::Ref<engine::Text>& t) {
    if (auto* p = ParentOf_StoreItemCell(t)) p->SetActive(false);
}

void SetText_StoreItemCell(const engine::Ref<engine::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}

void Disable(const engine::Ref<engine::Image>& image) {
    if (image) image->setEnabled(false);
}
}  // namespace

StoreItemCell::StoreItemCell() {
    RegisterMethod("OnClick", [this] { OnClick(); });
    RegisterMethod("BuyLibao", [this] { BuyLibao(); });
    RegisterMethod("PlayCoinVideo", [this] { PlayCoinVideo(); });
    RegisterMethod("PlayDimVideo", [this] { PlayDimVideo(); });
}

int StoreItemCell::DrawCount(int min, int max) {
    return engine::Random::Range(min, max);
}

// --- filling ---

void StoreItemCell::Init(const MaybeOptions& options) {
    if (!options || options->empty()) return;
    // The row may come as a pointer or as a copy. A copy is looked up again by id, because r
    // outlives these options and would otherwise point into them; an id not found ends the fill.
    const auto* row = std::any_cast<const Wexlo::Recharge*>(&options->front());
    const auto* copy = std::any_cast<Wexlo::Recharge>(&options->front());
    r = row ? *row : copy ? Wexlo::DAO<Wexlo::Recharge>::GetById(copy->id) : nullptr;
    if (!r) {
        Note_StoreItemCell("StoreItemCell: no pack row");
        return;
    }
    // A second option, whatever its value, turns on the title and button objects, and BuyLibao
    // later reads the flag to name the place of sale.
    hasOption_ = options->size() > 1;
    Active_StoreItemCell(NDA_Title, hasOption_);
    Active_StoreItemCell(NDA_Btn, hasOption_);
    // Init may run again on the same cell, so the flag keeps the refresh handler from being added
    // twice; OnDestroy reads it too.
    if (!registered_) {
        EventDispatcher::RegEvent(UIEventKeyDef::UI_Refresh_StoreItemCell, engine::Handler::Of(this, &StoreItemCell::Refresh));
        registered_ = true;
    }
    if (_thistype == StoreItemTypeNew::Gift) return InitOffer();
    const bool gold = _thistype == StoreItemTypeNew::Gold;
    if (_ShowImage)
        _ShowImage->setSprite(Wexlo::ResUtil::Store_GetIconByGroup((gold ? "coin" : "jewel") + std::to_string(r->group)));
    // Gold is scaled and shortened above 9999, diamonds are plain digits at any size: 12000
    // diamonds read 12000. DoubleRewardText gets the same amount, not twice it.
    const std::string reward =
        gold ? CurrencyPack::AmountText(CurrencyPack::ScaledGold(*r)) : std::to_string(r->diamond);
    SetText_StoreItemCell(_Reward, reward);
    SetText_StoreItemCell(DoubleRewardText, reward);
    id = r->id;
    RefreshUi();
}

void StoreItemCell::InitOffer() {
    auto& packages = Package::PackageManager::Instance();
    // An offer without a package object carries on; one whose package is disabled is hidden and
    // left unfilled, before promotion is looked up.
    mPackageManager = packages.GetPackage(r->promotion);
    if (mPackageManager && !mPackageManager->IsEnable()) return Show(false);
    if (auto* limited = dynamic_cast<Package::PackageTimeLimit*>(mPackageManager); limited && limited->IsCountDown())
        Active_StoreItemCell(PackageTimeLimitTimeTextObj, true);
    promotion = Wexlo::DAO<Wexlo::promotion>::GetById(r->promotion);
    if (!promotion) {
        Note_StoreItemCell("StoreItemCell: offer " + std::to_string(r->promotion) + " is missing");
        return Show(false);
    }
    const Wexlo::WeaponInfo* weapon = WeaponManager::Instance().GetPromotionWeapon(r->promotion);
    const int32_t gold = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(promotion->gold));
    // Three layouts follow: a nonzero prop selects items, type_c 1 selects currency, and the rest
    // need a weapon. The prop test comes first, so it wins over type_c; a negative prop takes the
    // item layout but draws nothing.
    if (promotion->prop != 0) {
        Active_StoreItemCell(WeaponObj, false);
        Active_StoreItemCell(PropObj, true);
        SetText_StoreItemCell(Name, Wexlo::Localization::GetText(promotion->name));
        if (promotion->prop > 0)
            for (const Wexlo::LootItem& loot : Wexlo::DAO<Wexlo::LootItem>::GetInfosWithSqlPrepare(
                     "select * from LootItem where pkg_id=?", {std::any(promotion->prop)})) {
                const std::string slotName = std::to_string(loot.item_id);
                // Slots are matched by object name: loot item 200001 fills the object named
                // 200001, and an item without a slot is skipped with no count recorded.
                auto slot = std::find_if(PropList.begin(), PropList.end(),
                                         [&](const auto& o) { return o && o->name() == slotName; });
                if (slot == PropList.end()) continue;
                (*slot)->SetActive(true);
                // Drawn once per fill and kept in canshu, since BuyLibao shows these same numbers
                // after the purchase. A draw of 0 is recorded too, though its slot is switched off
                // again below.
                const int count = DrawCount(loot.min, loot.max);
                const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(loot.item_id);
                if (auto* text = (*slot)->GetComponentInChildren<engine::Text>(true))
                    text->setText((goods ? Wexlo::Localization::GetText(goods->name) : "") + "X " +
                                  std::to_string(count));
                if (count < 1) (*slot)->SetActive(false);
                canshu[loot.item_id] = count;
            }
    } else if (promotion->type_c == 1) {
        Active_StoreItemCell(Coin, false);
        Active_StoreItemCell(Jewel, false);
        SetText_StoreItemCell(OnlyCoinText, "X" + std::to_string(gold));
        SetText_StoreItemCell(OnlyJewelText, "X" + std::to_string(promotion->diamond));
        const bool small = promotion->buy_cro == 0 || promotion->buy_cro == 1;
        // The flag names the currency that remains: 0 gold and 50 diamonds passes true for
        // diamonds. A buy_cro other than 0 or 1 skips the single-currency look.
        if (gold == 0 && small) OnlyOneCurrency(true);
        if (promotion->diamond == 0 && small) OnlyOneCurrency(false);
        if (gold == 0 && promotion->diamond == 0) {
            Disable(_PropIcon);
            Active_StoreItemCell(GoldIconBox, false);
            Active_StoreItemCell(JewelIconBox, false);
        }
        // When the gift bar's gold or jewel entry is this offer the cell is hidden, yet id and
        // price are still filled. This layout returns early, so no background is picked for it.
        if (auto bar = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_GiftBar>(
                static_cast<int>(E_PlayerModuleStatusType::GiftBar));
            bar && (bar->GoldGiftBar() == promotion->id || bar->JewelGiftBar() == promotion->id))
            Show(false);
        id = r->id;
        RefreshUi();
        return;
    } else {
        // This layout can't be drawn without a weapon, so the cell is hidden before id and
        // weaponid change.
        if (!weapon) return Show(false);
        Active_StoreItemCell(WeaponObj, true);
        Active_StoreItemCell(PropObj, false);
        SetText_StoreItemCell(Name, Wexlo::Localization::GetText(promotion->name));
        SetText_StoreItemCell(WeaponName, Wexlo::Localization::GetText(weapon->name) + "X1");
        SetText_StoreItemCell(CoinText, "X" + std::to_string(gold));
        SetText_StoreItemCell(JewelText, "X" + std::to_string(promotion->diamond));
        if (gold == 0) {
            HideParent(CoinText);
            Active_StoreItemCell(GoldIconBox, false);
            Disable(_PropIcon);
        }
        if (promotion->diamond == 0) {
            HideParent(JewelText);
            Active_StoreItemCell(JewelIconBox, false);
            Disable(_PropIcon);
        }
        if (gold == 0 && promotion->diamond == 0) {
            Active_StoreItemCell(GoldIconBox, false);
            Active_StoreItemCell(JewelIconBox, false);
        }
        const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weapon->id);
        if (WeaponIcon && goods) WeaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, true));
        weaponid = weapon->id;
        // Shown only while the storage manager has no data for the weapon, so the offer goes away
        // once the weapon is held.
        Show(StorageManager::Instance().GetWeaponData(weaponid) == nullptr);
    }
    // Offers 6, 4 and 2 use backgrounds 0, 1 and 2; another offer gives -1 and keeps the image it
    // has, as does a sprite list too short for the index.
    const int background = r->promotion == 6 ? 0 : r->promotion == 4 ? 1 : r->promotion == 2 ? 2 : -1;
    if (image && background >= 0 && background < static_cast<int>(sprite.size()))
        image->setSprite(Wexlo::ResUtil::LoadSpriteWithPath(sprite[background]));
    id = r->id;
    RefreshUi();
}

// Hides the absent currency's group and both ordinary icon boxes, then turns on the set made for a
// single currency; true means diamonds remain. Weapon and prop parts are hidden as well, since the
// cell then sells currency alone.
void StoreItemCell::OnlyOneCurrency(bool diamonds) {
    HideParent(diamonds ? CoinText : JewelText);
    Active_StoreItemCell(JewelIconBox, false);
    Active_StoreItemCell(GoldIconBox, false);
    Active_StoreItemCell(diamonds ? OnlyJewelIconBox : OnlyGoldIconBox, true);
    Active_StoreItemCell(diamonds ? OnlyJewel : OnlyCoin, true);
    if (WeaponIcon) WeaponIcon->gameObject()->SetActive(false);
    if (WeaponName) WeaponName->gameObject()->SetActive(false);
    Active_StoreItemCell(PropObj, false);
    Disable(_PropIcon);
    if (promotion) SetText_StoreItemCell(Name, Wexlo::Localization::GetText(promotion->name));
}

void StoreItemCell::RefreshUi() {
    if (!r) return;
    if (CurrencyPack::IsGold(*r) || CurrencyPack::IsDiamond(*r))
        SetText_StoreItemCell(Name, CurrencyPack::Name(*r));
    // _Double acts as a switch here: without it the doubling marker is left as it is.
    if (_Double) Active_StoreItemCell(DoubleRewardObj, CurrencyPack::FirstPending(*r));
    // The price text may arrive later, so the handler holds the text's own Ref and checks it, and
    // needs nothing from the cell.
    engine::Ref<engine::Text> price = _Price_Cn;
    Wexlo::Localization::Instance().GetDetailes(r->google_play, [price](const std::string& text) {
        if (price) price->setText(text);
    });
}

MaybeOptions StoreItemCell::Refresh(bool, const MaybeOptions&) {
    RefreshUi();
    return std::nullopt;
}

MaybeOptions StoreItemCell::timeRemain(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    double seconds = 0;
    // any_cast matches the exact type and never converts, so int, float and double are tried in
    // turn; another type is ignored.
    if (const auto* i = std::any_cast<int>(&options->front())) seconds = *i;
    else if (const auto* f = std::any_cast<float>(&options->front())) seconds = *f;
    else if (const auto* d = std::any_cast<double>(&options->front())) seconds = *d;
    else return std::nullopt;
    if (TimeText) TimeText->setText(TimeUtil::GetRefreshTime(seconds));
    // Below one second the countdown object goes: 0.4 hides it, 1.0 leaves it. Packages that
    // aren't time-limited are unaffected.
    if (seconds < 1 && dynamic_cast<Package::PackageTimeLimit*>(mPackageManager))
        Active_StoreItemCell(PackageTimeLimitTimeTextObj, false);
    return std::nullopt;
}

// --- buying ---

void StoreItemCell::OnClick() {
    if (!r || _thistype == StoreItemTypeNew::Gift) return;
    const bool gold = _thistype == StoreItemTypeNew::Gold;
    // Read before the buy, because the grant records the product and FirstPending may then no
    // longer tell that this was the first purchase.
    const bool pending = CurrencyPack::FirstPending(*r);
    const int rowId = r->id;
    engine::Ref<StoreItemCell> self(this);
    // The row is looked up anew by id when the grant arrives. The events go out even if the cell
    // is gone by then; just the refresh and the note need it.
    CurrencyPack::Buy(*r, "store cell", [self, gold, pending, rowId](bool doubled) {
        const Wexlo::Recharge* row = Wexlo::DAO<Wexlo::Recharge>::GetById(rowId);
        if (!row) return;
        // The analytics event is the cell's own kind's: a gold cell never reports a diamond row.
        const std::string first = CurrencyPack::FirstPurchaseEvent(*row);
        if (pending && !first.empty() && (gold ? CurrencyPack::IsGold(*row) : CurrencyPack::IsDiamond(*row)))
            SDK::GAEventKey::DirectSendEvent(first, 1);
        EventDispatcher::SendEvent("StorePageLS_OpenPopPage", Options{std::any(*row), std::any(doubled)});
        EventDispatcher::SendEvent("WeaponPartInfo_Refresh");
        EventDispatcher::SendEvent("WeaponSystem_RefreshRed");
        if (!self) return;
        self->RefreshUi();
        Note_StoreItemCell(
            "StoreItemCell pack " + std::to_string(rowId) + " granted; first-purchase marker " +
            (self->DoubleRewardObj && self->DoubleRewardObj->activeSelf() ? "shown" : "hidden"));
    });
}

void StoreItemCell::BuyLibao() {
    if (!r || !promotion || _thistype != StoreItemTypeNew::Gift) return;
    // The road's grant of the offer sends the promotion purchase of what this cell shows.
    const int offer = promotion->id;
    // These values and the drawn counts are copied to locals, so refilling the cell during the
    // purchase can't change what the result page shows.
    const int weapon = weaponid;
    const int32_t gold = StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(promotion->gold));
    const int diamond = promotion->diamond;
    const bool prop = promotion->prop != 0;
    const auto shown = canshu;
    engine::Ref<StoreItemCell> self(this);
    Note_StoreItemCell("StoreItemCell buys offer " + std::to_string(offer));
    // The holiday event's gift shop shows the cell with its holiday title.
    const PurchasePromise promise =
        PromotionOffer::Shown(hasOption_ ? "holiday page" : "store cell", *promotion, gold, weapon, prop);
    // The capture copies locals and the Ref; no member is named inside, so the raw this pointer
    // isn't captured. Keep it so, because the cell may be gone when the answer comes.
    PurchaseRoad::Instance().Buy(r->google_play, [=](bool granted) {
        if (!granted) return;
        if (prop) {
            // Items the fill recorded nothing for count as 0; the page is given the four counts in
            // the order of ids 200001 to 200004.
            auto count = [&shown](int item) {
                auto it = shown.find(item);
                return it == shown.end() ? 0 : it->second;
            };
            PageManager::Instance().PopPage("NewAchievementsPopPage",
                                            Options{std::any(false), std::any(count(200001)), std::any(count(200002)),
                                                    std::any(count(200003)), std::any(count(200004))});
        } else {
            EventDispatcher::SendEvent("WeaponPartInfo_Refresh");
            EventDispatcher::SendEvent("WeaponSystem_RefreshRed");
            PageManager::Instance().PopPage("NewAchievementsPopPage",
                                            Options{std::any(true), std::any(diamond), std::any(gold), std::any(weapon)});
            // A weapon or currency offer is hidden once bought; a prop offer stays up.
            if (self) self->Show(false);
        }
    }, promise);
}

// --- videos ---

void StoreItemCell::RefashVideo(int32_t amount, bool isGem) {
    Active_StoreItemCell(CoinObj, false);
    Active_StoreItemCell(VideoObj, true);
    Active_StoreItemCell(VideoObjBG, false);
    Active_StoreItemCell(_Double, false);
    // Gold is scaled as in the packs, gems are shown as given; above 9999 both are shortened.
    const int64_t shown = isGem ? amount : StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(amount));
    SetText_StoreItemCell(_VideoMoneyText, CurrencyPack::AmountText(shown));
    SetText_StoreItemCell(Name, Wexlo::Localization::GetText(isGem ? "Free002" : "Free001"));
}

namespace {
void PlayStoreVideo(StoreItemCell* cell, AdvertisementType placement) {
    auto& adverts = AdvertisingManager::Instance();
    if (!adverts.IsPlayVideo(placement)) {
        adverts.PopNoVideoNotice("warn002_unavailable", static_cast<int>(placement));
        return;
    }
    engine::Ref<StoreItemCell> self(cell);
    // The reward page shows the amounts handed to this callback, not the cell's text. The page and
    // the closing event don't depend on the cell; hiding it does.
    adverts.PlayRefreshVideoAdvertisiment(placement, [self](const AddMoney& money) {
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(money.Gold), std::any(money.Gem)});
        if (self) self->gameObject()->SetActive(false);
        EventDispatcher::SendEvent("StorePageLS_FalseVideo");
    });
}
}  // namespace

void StoreItemCell::PlayCoinVideo() {
    PlayStoreVideo(this, AdvertisementType::StoreExcitationGold);
}

void StoreItemCell::PlayDimVideo() {
    PlayStoreVideo(this, AdvertisementType::StoreExcitationGem);
}

// --- engine callbacks ---

void StoreItemCell::OnEnable() {
    // Subscribed before the row check, so a cell enabled before Init still hears the countdown.
    // OnDisable ends it, unlike the refresh event, which lasts until OnDestroy.
    EventDispatcher::RegEvent(kTimeUpdate, engine::Handler::Of(this, &StoreItemCell::timeRemain));
    if (!r) return;
    // A promotion of 0 means no lookup. An offer whose weapon has been unlocked in the meantime is
    // taken down when the cell is enabled again.
    if (const auto* offer = r->promotion ? Wexlo::DAO<Wexlo::promotion>::GetById(r->promotion) : nullptr;
        offer && offer->weapon > 0 && WeaponManager::Instance().WeaponUnlock().Contains(offer->weapon))
        Show(false);
}

void StoreItemCell::OnDisable() {
    EventDispatcher::UnRegEvent(kTimeUpdate, engine::Handler::Of(this, &StoreItemCell::timeRemain));
}

void StoreItemCell::OnDestroy() {
    // A cell whose Init never found a valid row has nothing registered to remove.
    if (registered_)
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Refresh_StoreItemCell,
                                    engine::Handler::Of(this, &StoreItemCell::Refresh));
}

void StoreItemCell::Serialize(engine::Fields& fields) {
    // The enum passes through an int: the current value goes in, and the cast back takes whatever
    // Field left there, which serves loading and saving alike.
    int kind = static_cast<int>(_thistype);
    fields.Field("_thistype", kind);
    _thistype = static_cast<StoreItemTypeNew>(kind);
    fields.Ref("_Double", _Double);
    fields.Ref("_Price_Cn", _Price_Cn), fields.Ref("_Reward", _Reward), fields.Ref("_ShowImage", _ShowImage);
    fields.Ref("Name", Name), fields.Ref("DoubleRewardObj", DoubleRewardObj);
    fields.Ref("DoubleRewardText", DoubleRewardText), fields.Ref("WeaponObj", WeaponObj);
    fields.Ref("WeaponIcon", WeaponIcon), fields.Ref("WeaponName", WeaponName), fields.Ref("Coin", Coin);
    fields.Ref("CoinText", CoinText), fields.Ref("Jewel", Jewel), fields.Ref("JewelText", JewelText);
    fields.Ref("GoldIconBox", GoldIconBox), fields.Ref("JewelIconBox", JewelIconBox);
    fields.Ref("_PropIcon", _PropIcon), fields.Ref("OnlyCoin", OnlyCoin), fields.Ref("OnlyCoinText", OnlyCoinText);
    fields.Ref("OnlyJewel", OnlyJewel), fields.Ref("OnlyJewelText", OnlyJewelText);
    fields.Ref("OnlyGoldIconBox", OnlyGoldIconBox), fields.Ref("OnlyJewelIconBox", OnlyJewelIconBox);
    fields.Ref("PropObj", PropObj), fields.Ref("image", image);
    fields.Ref("PackageTimeLimitTimeTextObj", PackageTimeLimitTimeTextObj), fields.Ref("TimeText", TimeText);
    fields.Ref("NDA_Title", NDA_Title), fields.Ref("NDA_Btn", NDA_Btn), fields.Ref("CoinObj", CoinObj);
    fields.Ref("VideoObj", VideoObj), fields.Ref("VideoObjBG", VideoObjBG);
    fields.Ref("_VideoMoneyText", _VideoMoneyText);
    fields.RefList("PropList", PropList);
    fields.Field("sprite", sprite);
}
