/*
 * Fills one day cell from its award row and then shows the day's state. Filling picks one of three
 * layouts: a weapon, a bag of several items, or a single item with its count. The state methods
 * differ only in the flags they pass to one shared switch. Filling and state both touch the extra
 * picture and light, so the state is to be applied after the fill.
 */
#include "progression/signin/Sign7ItemWidget.h"

#include "armory/StorageManager.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_Sign7ItemWidget =
    engine::ComponentRegistry::Register<Sign7ItemWidget>("Sign7ItemWidget");

// These two ids are treated as currencies: they pick their own sprites, and the first one also has
// its count scaled.
constexpr int kGold_Sign7ItemWidget = 900001;
constexpr int kDiamond_Sign7ItemWidget = 900002;

std::string GoodsName(int id) {
    const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
    return goods ? goods->name : std::string();
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (image) image->SetSprite(path);
}
}  // namespace

// Every displayed count passes through here, so single items and bag entries scale gold alike.
int Sign7ItemWidget::GetAwardNum(int id, int raw) {
    return id == kGold_Sign7ItemWidget ? StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(raw)) : raw;
}

void Sign7ItemWidget::Init(const Wexlo::NewbieSignAward& row, bool isBag) {
    Isbao = isBag;
    // The first item is stored for a bag too, since it alone decides the name lookup and the
    // weapon test.
    _id = row.item1_id, _revId = row.item1_rev_id, _num = GetAwardNum(row.item1_id, row.item1_num);
    itemIds.clear(), itemNums.clear();
    if (Isbao) {
        const int ids[] = {row.item1_id, row.item2_id, row.item3_id,
                           row.item4_id, row.item5_id, row.item6_id};
        const int nums[] = {row.item1_num, row.item2_num, row.item3_num,
                            row.item4_num, row.item5_num, row.item6_num};
        // All six places are stored, empty ones included, so an index means the same item in both
        // lists and in the text and icon slots.
        for (int i = 0; i < 6; ++i)
            itemIds.push_back(ids[i]), itemNums.push_back(GetAwardNum(ids[i], nums[i]));
    }
    _prop = StorageManager::Instance().GetProps(_id);
    // A revision id below 1 means none, and the pointer is reset so that no earlier row's revision
    // remains.
    _propRev = _revId >= 1 ? Wexlo::DAO<Wexlo::PropsRev>::GetById(_revId) : nullptr;

    // The prop's own name is used only for type 0; otherwise the goods row supplies it. Without
    // either the title is empty and is not looked up as a text key.
    const std::string title = _prop && _prop->type == 0 ? _prop->name : GoodsName(_id);
    if (_Name) _Name->setText(title.empty() ? "" : Wexlo::Localization::GetText(title));
    // Without the weapon icon the cell gets its name and nothing further.
    if (!ImgWeaponIcon) return;

    const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_id);
    // Tested before the bag, so a day whose first item is a weapon gets the weapon layout even
    // when `Isbao` is set.
    if (Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_id)) {
        if (_imgIcon) _imgIcon->gameObject()->SetActive(false);
        ImgWeaponIcon->gameObject()->SetActive(true);
        if (_lbNum) _lbNum->gameObject()->SetActive(false);
        if (_Name) _Name->gameObject()->SetActive(true);
        if (WeaponMoneyParent) {
            WeaponMoneyParent->SetActive(true);
            // A weapon without a goods row shows a blank price and keeps the icon it had.
            if (WeaponMoney) WeaponMoney->setText(goods ? std::to_string(goods->price) : "");
        }
        if (goods)
            ImgWeaponIcon->setSprite(
                Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, false));
        Show(WeaponBG, true);
        Show(extraPic, false);
        Show(extraLig, false);
        return;
    }
    if (_imgIcon) _imgIcon->gameObject()->SetActive(true);
    ImgWeaponIcon->gameObject()->SetActive(false);
    if (Isbao) {
        SetSprite(_imgIcon, CoinAndDim);
        if (_lbNum) _lbNum->gameObject()->SetActive(false);
        if (_Name) _Name->setText(Wexlo::Localization::GetText("mall5"));
        DescribeBag();
    } else {
        if (_lbNum) {
            _lbNum->gameObject()->SetActive(true);
            _lbNum->setText(std::to_string(_num));
        }
        if (_Name) _Name->gameObject()->SetActive(false);
        // The two currencies use sprite paths set on the widget; other items get theirs by id.
        if (_id == kGold_Sign7ItemWidget)
            SetSprite(_imgIcon, Coin);
        else if (_id == kDiamond_Sign7ItemWidget)
            SetSprite(_imgIcon, Dim);
        else if (_imgIcon)
            _imgIcon->setSprite(Wexlo::ResUtil::GetLastPropsSpriteById(_id));
    }
    Show(WeaponBG, false);
    Show(WeaponMoneyParent, false);
}

void Sign7ItemWidget::DescribeBag() {
    // Needs at least six text slots, one for each place in a bag.
    if (!describe || items.size() <= 5) return;
    for (size_t i = 0; i < itemIds.size() && i < items.size(); ++i) {
        // An empty place is passed over and its slot left as it is, so later items do not move up.
        if (itemIds[i] == 0) continue;
        std::string prefix;
        // There may be fewer icons than texts; an item without an icon still gets its text.
        engine::Image* slot = i < itemImgs.size() ? itemImgs[i].get() : nullptr;
        // A currency shows an icon and a bare number. Other goods hide the icon and put their name
        // in front, so three of item 200001 read "Rangefinder x3".
        if (itemIds[i] == kGold_Sign7ItemWidget || itemIds[i] == kDiamond_Sign7ItemWidget) {
            if (slot) {
                slot->gameObject()->SetActive(true);
                slot->SetSprite(itemIds[i] == kGold_Sign7ItemWidget ? GoldImg : DiamImg);
            }
        } else {
            if (slot) slot->gameObject()->SetActive(false);
            const std::string key = GoodsName(itemIds[i]) + "X";  // "prop_name_200001X": "Rangefinder x"
            prefix = Wexlo::Localization::GetText(key);
        }
        if (items[i]) {
            items[i]->gameObject()->SetActive(true);
            items[i]->setText(prefix + std::to_string(itemNums[i]));
        }
    }
}

// --- the four looks ---

void Sign7ItemWidget::RefreshUIHaveSigned() {
    // Only the finished mark is on; the frame is off in this look alone.
    Looks(false, false, false, false, true, false);
}
void Sign7ItemWidget::RefreshUISignNow() {
    Looks(true, false, true, false, false, true);
}
void Sign7ItemWidget::RefreshBtnUISignTomorrow() {
    Looks(false, true, true, false, false, true);
}
void Sign7ItemWidget::RefreshBtnUICantSign() {
    Looks(false, false, false, true, false, true);
}

// Sets all six objects on every call, so nothing from the previous look stays visible. The flags
// are positional and follow the order of the lines below.
void Sign7ItemWidget::Looks(bool now, bool tomorrow, bool pic, bool lig, bool finish, bool kuang) {
    Show(signNow, now);
    Show(signTomorrow, tomorrow);
    Show(extraPic, pic);
    Show(extraLig, lig);
    Show(_imgFinish, finish);
    Show(_kuang, kuang);
}

void Sign7ItemWidget::Show(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void Sign7ItemWidget::Serialize(engine::Fields& f) {
    // The base class goes first; the keys are the names under which the references and sprite
    // paths are bound.
    Behaviour::Serialize(f);
    f.Ref("_imgIcon", _imgIcon), f.Ref("ImgWeaponIcon", ImgWeaponIcon), f.Ref("_imgBg", _imgBg);
    f.Ref("_imgFinish", _imgFinish), f.Ref("_kuang", _kuang);
    f.Ref("_lbNum", _lbNum), f.Ref("_Name", _Name);
    f.Field("Coin", Coin), f.Field("Dim", Dim), f.Field("CoinAndDim", CoinAndDim);
    f.Ref("signNow", signNow), f.Ref("signTomorrow", signTomorrow), f.Ref("extraPic", extraPic);
    f.Ref("extraLig", extraLig), f.Ref("describe", describe);
    f.RefList("items", items), f.RefList("itemImgs", itemImgs);
    f.Field("GoldImg", GoldImg), f.Field("DiamImg", DiamImg);
    f.Ref("WeaponMoneyParent", WeaponMoneyParent), f.Ref("WeaponMoney", WeaponMoney),
        f.Ref("WeaponBG", WeaponBG);
}
