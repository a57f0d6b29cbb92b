/*
 * Fills the page of one promotion pack and carries out its purchase. Init takes the promotion id
 * and the weapon id from the options and sets labels, icons and items to suit that promotion.
 * BuyLibao and BuyPropLibao go through BuyPack to the store and on to Granted, while EpMaxLibao
 * charges diamonds for the energy pack. They all work on pt, the row Init looked up, and the
 * buying methods return at once when it is null.
 */
#include "store/Packagelweight.h"

#include <cmath>

#include "common/StaticVoidCtrl.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/AddAndSubEpService.h"
#include "services/PromotionService.h"
#include "services/ServiceUtil.h"
#include "store/PromotionOffer.h"
#include "store/PurchaseRoad.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/TopMenu.h"

namespace {

// The value itself does not matter: initialising it runs the registration during static
// initialisation, which ties the class to its name.
const bool registered_Packagelweight = engine::ComponentRegistry::Register<Packagelweight>("Packagelweight");

constexpr int EnergyPromotionId = 8;
const std::string kClosePage_Packagelweight = "PackagePopPage_ClosePageFunction";
// The award pop-up's item form shows these four items.
constexpr int kAwardItems[] = {200001, 200002, 200003, 200004};

void Note_Packagelweight(const std::string& text) {
    engine::Trace::Line("purchase", "pack: " + text);
}

template <class T>
void SetText_Packagelweight(const engine::Ref<T>& label, const std::string& text) {
    // Unset references are skipped here and in the helpers below, so one Init can serve layouts
    // that lack some of the fields.
    if (label) label->setText(text);
}

void Show_Packagelweight(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The object holding a label, whose whole line shows or hides.
engine::SceneObject* LineOf(const engine::Ref<engine::Text>& label) {
    // Null for an unset label or one without a parent; Show_Packagelweight accepts that.
    engine::Transform* parent = label ? label->transform().parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

std::string Money_Packagelweight(int64_t value) {
    // 9999 is written in full, 10000 already goes through the short form.
    return value < 10000 ? std::to_string(value) : TopMenu::ConverInfo(TopMenu::ConvertInt(value));
}

void Send_Packagelweight(const std::string& event) {
    EventDispatcher::SendEvent(event, Options{});
}

}  // namespace

Packagelweight::Packagelweight() {
    // These texts are the keys the methods are called by, so renaming one means changing whatever
    // refers to it.
    RegisterMethod("BuyLibao", [this] { BuyLibao(); });
    RegisterMethod("BuyPropLibao", [this] { BuyPropLibao(); });
    RegisterMethod("EpMaxLibao", [this] { EpMaxLibao(); });
}

void Packagelweight::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    if (!options || options->size() < 2) return;
    const int* promotionId = std::any_cast<int>(&(*options)[0]);
    const int* weapon = std::any_cast<int>(&(*options)[1]);
    // Both options must hold an int exactly; any other type gives a null pointer and leaves the
    // page unfilled.
    if (!promotionId || !weapon) return;
    weaponid = *weapon;
    pt = Wexlo::DAO<Wexlo::promotion>::GetById(*promotionId);
    if (!pt) return;
    const int p = pt->id;
    SetText_Packagelweight(Name, Wexlo::Localization::GetText(pt->name));
    // This pack is paid in diamonds by EpMaxLibao, so its price label shows gem instead of a store
    // price, and the fields for goods below are skipped.
    if (p == EnergyPromotionId) {
        SetText_Packagelweight(Xianjia, engine::Format::General(static_cast<float>(pt->gem)));
        return;
    }
    SetText_Packagelweight(CoinText, "X" + std::to_string(pt->gold));
    SetText_Packagelweight(JewelText, "X" + std::to_string(pt->diamond));
    // The three box pictures stand for gold, diamonds or both. A pack without gold loses its coin
    // line and shows the diamond box; the next block mirrors this for diamonds. With both amounts
    // present, the layout's own setting remains.
    if (pt->gold == 0) {
        Show_Packagelweight(LineOf(CoinText), false);
        Show_Packagelweight(IconGoldBox.get(), false), Show_Packagelweight(GoldJewelBox.get(), false),
            Show_Packagelweight(IconJewelBox.get(), true);
    }
    if (pt->diamond == 0) {
        Show_Packagelweight(LineOf(JewelText), false);
        Show_Packagelweight(IconJewelBox.get(), false), Show_Packagelweight(GoldJewelBox.get(), false),
            Show_Packagelweight(IconGoldBox.get(), true);
    }
    if (const Wexlo::Recharge* product = PromotionOffer::ProductOf(p); product && Xianjia) {
        // The price comes through a callback, so that holds its own reference to the label instead
        // of the page and tests it before use.
        engine::Ref<engine::Text> label = Xianjia;
        Wexlo::Localization::Instance().GetDetailes(product->google_play, [label](const std::string& price) {
            if (label) label->setText(price);
        });
    }
    if (Discount) {
        // At 0 the whole line is hidden and the text left alone. A discount of 0.3 becomes "30%";
        // rounding keeps a product like 28.999 from being cut to 28.
        Show_Packagelweight(LineOf(Discount), pt->discount > 0);
        // The badge names the share taken off, as a whole percentage.
        if (pt->discount > 0)
            Discount->setText(Assert::Format(Wexlo::Localization::GetText("Equip024"),
                                             {std::to_string(static_cast<int>(std::lround(pt->discount * 100))) + "%"}));
    }
    // One id serves two tables: the weapon row gives the name, the purchase row the icon.
    const Wexlo::WeaponInfo* weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weaponid);
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponid);
    if (weaponInfo && (p == 2 || p == 3 || p == 4 || p == 5 || p == 9)) {
        SetText_Packagelweight(
            WeaponName,
            "<color=#FF0000FF>" + Wexlo::Localization::GetText(weaponInfo->name) + "</color> X 1");
        if (WeaponIcon && goods)
            WeaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, true));
        // Packs 3 and 9 take the place and scale of the IConPos marker. Local values are copied,
        // so the icon lands on the marker only if both have matching parents. Pack 5 enters
        // neither branch and keeps MoneyBg as the layout has it.
        if ((p == 3 || p == 9) && WeaponIcon && IConPos) {
            WeaponIcon->gameObject()->transform().setLocalPosition(IConPos->transform().localPosition());
            WeaponIcon->gameObject()->transform().setLocalScale(IConPos->transform().localScale());
            Show_Packagelweight(MoneyBg.get(), false);
        } else if (p == 2 || p == 4) {
            Show_Packagelweight(MoneyBg.get(), true);
        }
    }
    Show_Packagelweight(timeobj.get(), pt->countdown != 0);
    // Here the gold goes through MaxChapterAwardInt before it is shown, while CoinText above keeps
    // the row's plain number.
    if (p == 4) {
        SetText_Packagelweight(
            CoinNumber,
            Money_Packagelweight(StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(pt->gold))));
        SetText_Packagelweight(JewelNumber, Money_Packagelweight(pt->diamond));
        if (WeaponImage && goods)
            WeaponImage->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, false));
    }
    if (p == 6) {
        // Everything is hidden first, so that only items of this promotion's loot package appear.
        for (auto& item : PropList) Show_Packagelweight(item.get(), false);
        auto rows = Wexlo::DAO<Wexlo::LootItem>::GetAllInfos("LootItem");
        if (pt->prop >= 1 && rows)
            for (const auto* row : *rows) {
                if (row->pkg_id != pt->prop) continue;
                for (auto& item : PropList) {
                    // The object's name is the key: item 200003 needs an object named "200003",
                    // and renaming it in the layout would keep it hidden.
                    if (!item || item->name() != std::to_string(row->item_id)) continue;
                    item->SetActive(true);
                    // For show only: the grant draws its own counts.
                    if (engine::Transform* first = item->transform().childCount() > 0 ? item->transform().GetChild(0) : nullptr)
                        if (auto* label = first->gameObject()->GetComponent<engine::Text>())
                            label->setText("x" + std::to_string(engine::Random::Range(row->min, row->max)));
                    break;
                }
            }
    }
}

void Packagelweight::Update() {
    // The timer belongs to PushgitManager; the page merely mirrors its current value.
    if (TimeText) TimeText->setText("CD:" + engine::Format::General(PushgitManager::Instance().cdtimer));
}

// --- buying ---

void Packagelweight::BuyLibao() {
    BuyPack(false);
}

void Packagelweight::BuyPropLibao() {
    BuyPack(true);
}

void Packagelweight::BuyPack(bool withProp) {
    if (!pt) return;
    const Wexlo::Recharge* product = PromotionOffer::ProductOf(pt->id);
    if (!product) {
        Note_Packagelweight("promotion " + std::to_string(pt->id) + " has no product; nothing to buy");
        return;
    }
    // The purchase may answer after the page is gone. The callback therefore holds a reference it
    // can test, and a refused purchase or a vanished page ends without the award pop-up.
    engine::Ref<Packagelweight> self = this;
    // The pop-up shows the promotion's own gold, unscaled.
    PurchaseRoad::Instance().Buy(
        product->google_play, [self, withProp](bool granted) {
            if (granted && self) self->Granted(withProp);
        },
        PromotionOffer::Shown("package pop-up", *pt, pt->gold, weaponid, withProp));
}

void Packagelweight::Granted(bool withProp) {
    Send_Packagelweight(kClosePage_Packagelweight);
    auto& pages = PageManager::Instance();
    // A pack bought through BuyPropLibao whose prop is 0 has no items to list and takes the weapon
    // form below.
    if (withProp && pt->prop != 0) {
        Send_Packagelweight("BuyItemChangeInfo");
        // The counts the grant gave, not a fixed ten of each.
        Options award{std::any(false)};
        const nlohmann::json granted = PromotionOffer::LastGranted(pt->id);
        // Counts are pushed in the order of kAwardItems, as the pop-up gets no ids. Rows of the
        // same item add up, so 2 and 3 give 5, and an item not granted holds its position with 0.
        for (int item : kAwardItems) {
            int count = 0;
            for (const auto& row : granted)
                if (row.value("id", 0) == item) count += row.value("count", 0);
            award.push_back(std::any(count));
        }
        pages.PopPage("NewAchievementsPopPage", award);
        return;
    }
    Send_Packagelweight("WeaponPartInfo_Refresh");
    Send_Packagelweight("WeaponSystem_RefreshRed");
    pages.PopPage("NewAchievementsPopPage",
                  Options{std::any(true), std::any(pt->diamond), std::any(pt->gold), std::any(weaponid)});
    if (!withProp) Send_Packagelweight("OnRefreshAchievementRed");
}

void Packagelweight::EpMaxLibao() {
    if (!pt) return;
    auto role = UserRoleManager::Instance().userRoleInfo;
    // Without role info the balance counts as 0, so a pack with a price ends in the notice.
    const int64_t diamonds = role ? role->srvData.diamond : 0;
    // An equal balance is enough: 80 diamonds pay for 80. Too few send no request and offer the
    // way to the store page instead.
    if (diamonds < pt->gem) {
        HudManager::Instance().PopOneBtnNotice(
            {Wexlo::Localization::GetText("Equip010"), Wexlo::Localization::GetText("Equip008"),
             [] { PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)}); }});
        Note_Packagelweight("energy pack: " + std::to_string(diamonds) + " diamonds, " +
                            std::to_string(pt->gem) + " asked");
        return;
    }
    const int playerId = ServiceUtil::CurrentPlayerId();
    // The amount is sent as a change to the balance, so a gem price of 80 goes out as "-80". The
    // callback captures the player id but not the page, since all it touches is reached through
    // singletons and free functions.
    PromotionService::Instance().PromotionPurchase(
        {{"playerId", std::to_string(playerId)}, {"diamond", std::to_string(-pt->gem)}},
        [playerId](const nlohmann::json&) {
            auto& trigger = PushgitManager::Instance();
            trigger.IsMaxEp(true);
            // Written with the time still left; clearing cdtimer before this call would pass 0
            // instead.
            trigger.Write(1, trigger.cdtimer);
            engine::Settings::SetInt("IsMaxEpShow", 1);
            Send_Packagelweight(kClosePage_Packagelweight);
            Send_Packagelweight("WeaponPartInfo_Refresh");
            Send_Packagelweight("WeaponSystem_RefreshRed");
            trigger.cdtimer = 0;
            // Asked for inside the callback, so the energy request does not go out before the
            // purchase call has answered.
            AddAndSubEpService::Instance().AddEpCallBack({{"pid", std::to_string(playerId)}}, nullptr);
        });
}

void Packagelweight::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    // The texts are the keys under which a layout stores its references, so a changed spelling
    // would leave that field unset. They have to match the layout, not the member names.
    for (auto [name, ref] : {std::pair{"CoinText", &CoinText}, {"JewelText", &JewelText}, {"Discount", &Discount},
                             {"Xianjia", &Xianjia}, {"WeaponName", &WeaponName}, {"TimeText", &TimeText},
                             {"Name", &Name}, {"CoinNumber", &CoinNumber}, {"JewelNumber", &JewelNumber}})
        fields.Ref(name, *ref);
    fields.Ref("WeaponIcon", WeaponIcon);
    fields.Ref("WeaponImage", WeaponImage);
    for (auto [name, ref] : {std::pair{"MoneyBg", &MoneyBg}, {"timeobj", &timeobj}, {"IconGoldBox", &IconGoldBox},
                             {"IconJewelBox", &IconJewelBox}, {"GoldJewelBox", &GoldJewelBox}, {"IConPos", &IConPos}})
        fields.Ref(name, *ref);
    fields.RefList("PropList", PropList);
}
