/*
 * Shows one weapon's current and top-level attributes beside a slider for the number to buy. Init
 * looks up the rows, draws them and then hooks the slider, whose value sets BuyCount. The page
 * does not purchase anything itself: the buy button broadcasts the goods id and count, and a goods
 * cell with that id carries on. GetAttrDataWithIndex and DataShowFormat share the Attr numbering,
 * which is also the order of the two label lists.
 */
#include "store/goods/StoreWeaponDetailPopPage.h"

#include <charconv>
#include <cmath>

#include "armory/PropColorBgWidget.h"
#include "armory/StorageManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "store/StoreManager.h"
#include "store/goods/StoreWeaponItem.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
// The constant exists for its initializer, which registers the class by name when the program
// starts.
const bool registered_StoreWeaponDetailPopPage =
    engine::ComponentRegistry::Register<StoreWeaponDetailPopPage>("StoreWeaponDetailPopPage");

using Attr = StoreWeaponDetailPopPage::Attr;

template <class T>
void Show_StoreWeaponDetailPopPage(const engine::Ref<T>& element, bool shown) {
    // Switches the element's whole scene object, and skips elements the template does not have.
    if (element) element->gameObject()->SetActive(shown);
}

// One decimal, no thousands separator.
std::string Fixed1(double value) {
    std::string text = engine::Format::Number(value, 1);
    // The separators come from the number formatting: 1234.5 arrives as "1,234.5" and leaves as
    // "1234.5".
    std::erase(text, ',');
    return text;
}
}  // namespace

StoreWeaponDetailPopPage::StoreWeaponDetailPopPage() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("CloseBtnClicked", [this] { CloseBtnClicked(); });
    RegisterMethod("OnSliderValueChanged", [this] { OnSliderValueChanged(); });
    RegisterMethod("GoogleComment", [this] { GoogleComment(); });
}

void StoreWeaponDetailPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // Reset first, so that options without an int id do not bring back the goods of an earlier
    // opening.
    _goodsId = 0;
    if (options && !options->empty())
        if (const int* id = std::any_cast<int>(&(*options)[0])) _goodsId = *id;
    RefreshData();
    RefreshUI();
    // Init can run again on the same page, and a second listener would handle each change twice;
    // listening_ prevents that. Adding it after RefreshUI also keeps the first setMaxValue from
    // reaching this listener.
    if (_slider && !listening_) {
        _slider->onValueChanged().AddListener([this](float) { OnSliderValueChanged(); });
        listening_ = true;
    }
    engine::Trace::Line("popup", "StoreWeaponDetailPopPage goods " + std::to_string(_goodsId));
}

void StoreWeaponDetailPopPage::RefreshData() {
    _purchaseItem = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_goodsId);
    // Everything derived from the goods is dropped before the lookup can fail, so no data of
    // another weapon stays behind an unknown id.
    _props = nullptr, _propsRev = nullptr, _weaponInfo = nullptr;
    _weaponCurData.reset(), _weaponMaxData.reset();
    if (!_purchaseItem) {
        engine::Log::Error("StoreWeaponDetailPopPage: no goods " + std::to_string(_goodsId));
        return;
    }
    const int weaponId = _purchaseItem->item1_id, revId = _purchaseItem->item1_rev_id;
    _props = StorageManager::Instance().GetProps(weaponId);
    _propsRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(revId);
    if (_props) _weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_props->id);
    _weaponCurData = WeaponData::GetWeaponDataWithId(weaponId, revId);
    // Without a grade row the appraise value falls back to 0, as it does for the background colour
    // in RefreshUI.
    _weaponMaxData = WeaponData::GetMaxLvWeaponDataWithId(weaponId, revId, _propsRev ? _propsRev->appraise : 0);
}

void StoreWeaponDetailPopPage::RefreshUI() {
    if (!_purchaseItem) return;
    using Wexlo::Localization;
    const Wexlo::PurchaseItem& goods = *_purchaseItem;
    if (icon) icon->setSprite(StorageManager::Instance().GetPropIconByPropId(goods.item1_id));
    if (_weaponInfo && label_name) label_name->Key(_weaponInfo->name);
    if (desc) {
        // A weapon without a description gets an empty text, which also clears what the label held
        // before.
        const bool described = _weaponInfo && !_weaponInfo->desc.empty();
        desc->Text(described ? Localization::GetText("pinfo017") + "\n" + Localization::GetText(_weaponInfo->desc)
                             : std::string());
    }
    if (price)
        price->Text(std::to_string(StoreManager::DiscountedPrice(goods, goods.price)));
    if (propColorBg)
        propColorBg->SetColor(
            static_cast<PropColor>(WeaponData::GetWeaponColorWithStarLv(_propsRev ? _propsRev->appraise : 0)));

    // The position in the list is the Attr value, so reordering the labels or the enum puts
    // figures under the wrong headings. Entries may be null.
    for (size_t i = 0; i < selectedAttrLabels.size(); ++i)
        if (selectedAttrLabels[i] && _weaponCurData)
            selectedAttrLabels[i]->Text(
                DataShowFormat(GetAttrDataWithIndex(*_weaponCurData, static_cast<int>(i)), static_cast<int>(i)));
    for (size_t i = 0; i < selectedAttrMaxLabels.size(); ++i) {
        if (!selectedAttrMaxLabels[i] || !_weaponMaxData) continue;
        std::string text =
            DataShowFormat(GetAttrDataWithIndex(*_weaponMaxData, static_cast<int>(i)), static_cast<int>(i));
        if (static_cast<Attr>(i) == Attr::Damage) {
            // The top-level damage column shows half the damage.
            int damage = 0;
            // Damage is formatted as plain digits, so the whole text parses. A top damage of 75.2
            // is rounded up to "76" and shown as 38; an odd 77 also gives 38, by integer division.
            std::from_chars(text.data(), text.data() + text.size(), damage);
            text = std::to_string(damage / 2);
        }
        selectedAttrMaxLabels[i]->Text(text);
    }

    if (BuyCountText) BuyCountText->setText(std::to_string(BuyCount));
    // A limit of 0 means unlimited and takes the fixed maximum instead. DrawMaxCount repeats this
    // choice, so the two must change together.
    if (_slider) _slider->setMaxValue(static_cast<float>(goods.limit != 0 ? goods.limit : UnlimitedMaxCount));
    DrawMaxCount();

    // These two goods ids swap the buy button for another element: the rating goods shows Comment,
    // the sharing goods shows share. Any other id shows btn alone.
    const bool rating = goods.id == StoreWeaponItem::RatingGoodsId, sharing = goods.id == StoreWeaponItem::ShareGoodsId;
    Show_StoreWeaponDetailPopPage(share, sharing);
    Show_StoreWeaponDetailPopPage(Comment, rating);
    if (btn) btn->SetActive(!rating && !sharing);
}

void StoreWeaponDetailPopPage::DrawMaxCount() {
    if (MaxCountText && _purchaseItem)
        MaxCountText->setText(std::to_string(_purchaseItem->limit != 0 ? _purchaseItem->limit : UnlimitedMaxCount));
}

double StoreWeaponDetailPopPage::GetAttrDataWithIndex(const WeaponData& data, int attr) {
    // An index that matches no attribute leaves the switch and gives 0, so a label list longer
    // than the enum still draws.
    switch (static_cast<Attr>(attr)) {
        case Attr::Fire: return data.power.Value();
        case Attr::Damage: return data.damage.Value();
        case Attr::AP: return data.penetrate.Value();
        case Attr::Crit: return data.crit.Value();
        case Attr::FireRate: return data.shotsPerSec.Value();
        case Attr::Clip: return data.ammo.Value();
        case Attr::Reload: return data.reload.Value();
        case Attr::Precision: return data.accuracy.Value();
        case Attr::Recoil: return data.recoil.Value();
        case Attr::Range: return data.range.Value();
    }
    return 0;
}

std::string StoreWeaponDetailPopPage::DataShowFormat(double value, int attr) {
    switch (static_cast<Attr>(attr)) {
        case Attr::Fire:
        case Attr::Damage:
        case Attr::FireRate:
        case Attr::Clip:
        // Rounded up, not to nearest: 30.2 is shown as "31".
        case Attr::Range: return std::to_string(static_cast<int64_t>(std::ceil(value)));
        case Attr::AP:
        // Stored as a fraction and shown as a percentage: 0.125 becomes "12.5%".
        case Attr::Crit: return engine::Format::Number(value * 100, 1) + "%";
        case Attr::Reload:
        case Attr::Precision:
        case Attr::Recoil: return Fixed1(value);
    }
    return "0";
}

void StoreWeaponDetailPopPage::OnSliderValueChanged() {
    // The cast drops the fraction, so a slider at 2.9 counts as 2. Without a slider the count is
    // 0.
    BuyCount = _slider ? static_cast<int>(_slider->value()) : 0;
    if (BuyCountText) BuyCountText->setText(std::to_string(BuyCount));
    DrawMaxCount();
}

void StoreWeaponDetailPopPage::BuyBtnClicked() {
    engine::Trace::Line("popup", "StoreWeaponDetailPopPage buy " + std::to_string(BuyCount) + " of goods " +
                                     std::to_string(_goodsId));
    // Both values must be stored as int, because the receiving cells read them with any_cast<int>.
    // Cells compare the id and ignore other goods; the money check happens there, not on this
    // page.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_BuyGoods, Options{std::any(_goodsId), std::any(BuyCount)});
    PopPageBase::Close();
}

void StoreWeaponDetailPopPage::GoogleComment() {
    HudManager::Instance().PopPromoteWarnTip(
        [] {
            // The lambda captures nothing and reads the setting when it runs, so it does not
            // depend on this page still existing. An empty setting opens nothing.
            const std::string address = engine::ProgramSettings::GetString("app_store_url");
            if (!address.empty()) engine::Device::OpenURL(address);
        },
        Wexlo::Localization::GetText("warn078"));
}

void StoreWeaponDetailPopPage::Serialize(engine::Fields& fields) {
    // The base page binds its own fields here; leaving the call out would leave them unset.
    PopPageBase::Serialize(fields);
    fields.Ref("icon", icon);
    fields.Ref("label_name", label_name);
    fields.Ref("desc", desc);
    fields.Ref("price", price);
    fields.Ref("propColorBg", propColorBg);
    fields.Ref("share", share);
    fields.Ref("Comment", Comment);
    fields.Ref("btn", btn);
    fields.RefList("selectedAttrLabels", selectedAttrLabels);
    fields.RefList("selectedAttrMaxLabels", selectedAttrMaxLabels);
    fields.Ref("BuyCountText", BuyCountText);
    fields.Ref("MaxCountText", MaxCountText);
    fields.Ref("_slider", _slider);
}
