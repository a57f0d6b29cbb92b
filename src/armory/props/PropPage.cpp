/*
 * Shows one battle prop at a time and lets the player buy it and move it in and out of slots 1 and
 * 2. Init registers the bus handlers, builds the list and calls RefreshUi, which copies the goods
 * record into _purchaseItem; the buttons and most handlers then act on that copy, so it has to be
 * filled first. A click on a list cell arrives as a bus event and replaces it. Buying a single
 * unit sends three more bus events that this page answers itself: refit the slot, refresh the
 * list, show the goods again. Slot changes asked for by the buttons end in Reshow once granted.
 */
#include "armory/props/PropPage.h"

#include <algorithm>
#include <exception>

#include "armory/SpriteFields.h"
#include "armory/props/PropSlots.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/Settings.h"
#include "engine/ui/GridLayoutGroup.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"
#include "store/PushgitManager.h"
#include "store/StoreManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

namespace {
// Runs during static initialisation, so the class is known under its name before a page is created
// from it.
const bool registered_PropPage = engine::ComponentRegistry::Register<PropPage>("PropPage");

const std::string kPage_PropPage = "PropPage";
const std::string kEquipItemChangeInfo = "EquipItemChangeInfo";
const std::string kBuyItemChangeInfo = "BuyItemChangeInfo";
const std::string kEquipPopPageClickItem = "EquipPopPage_ClickItem";
constexpr int kMall = 1, kAide = 2;  // the store and shelf of the battle props

// The analytics name and amount of the four battle props.
struct PropAnalytics {
    int goodsId;
    const char* name;
    float amount;
};
constexpr PropAnalytics kAnalytics[] = {
    {200001, "Rangefinder", 50}, {200002, "Burshshell", 50}, {200003, "Medkit", 50}, {200004, "Adrenaline", 100}};

const engine::Color kRed_PropPage{1, 0, 0, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

// The references are filled from the template and may be unset; this helper and the next skip an
// empty one, so callers need no check of their own.
void SetActive_PropPage(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
void SetText_PropPage(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
// Reads an int option and gives 0 for missing options, an index past the end or another type.
// any_cast matches the exact type, so a long holding 200002 also gives 0.
int IntAt_PropPage(const MaybeOptions& options, size_t index) {
    if (!options || options->size() <= index) return 0;
    const int* value = std::any_cast<int>(&options->at(index));
    return value ? *value : 0;
}
void Send_PropPage(const std::string& name) {
    EventDispatcher::SendEvent(name, std::nullopt);
}
// Carries the goods id as the one option. BuildList and BuyItemChangeInfo send the same event
// without options, when no particular goods is meant.
void Highlight(int goodsId) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RefreshProp, Options{std::any(goodsId)});
}
}  // namespace

// The strings are the names the methods are called by, so renaming a C++ method must leave its
// string alone.
PropPage::PropPage() {
    RegisterMethod("PopBuyProp", [this] { PopBuyProp(); });
    RegisterMethod("OnBuyBtnClick", [this] { OnBuyBtnClick(); });
    RegisterMethod("EquipedBtnClick", [this] { EquipedBtnClick(); });
    RegisterMethod("DeleteBtnClicked", [this] { DeleteBtnClicked(); });
    RegisterMethod("ChangeBtnclick", [this](const std::any& arg) {
        // An argument that is not an int counts as slot 0, which ChangeBtnclick maps to item slot
        // 1.
        const int* slot = std::any_cast<int>(&arg);
        ChangeBtnclick(slot ? *slot : 0);
    });
    RegisterMethod("PopEquipPage", [this] { PopEquipPage(); });
    RegisterMethod("PopReplacePage", [this] { PopReplacePage(); });
    RegisterMethod("ShopPage", [this] { ShopPage(); });
    RegisterMethod("ShopJewelPage", [this] { ShopJewelPage(); });
    RegisterMethod("OnMinusPress", [this] { OnMinusPress(); });
    RegisterMethod("OnPlusPress", [this] { OnPlusPress(); });
    RegisterMethod("OnClickMinus", [this] { OnClickMinus(); });
    RegisterMethod("OnClickPlus", [this] { OnClickPlus(); });
}

// One table serves both registering and unregistering, so a new event needs one row here and
// cannot be added on one side and forgotten on the other. It holds pointers to the event names,
// which are objects of static lifetime.
const std::vector<std::pair<const std::string*, PropPage::Handler>>& PropPage::PageEvents() {
    static const std::vector<std::pair<const std::string*, Handler>> events = {
        {&UIEventKeyDef::UI_Item_Click, &PropPage::OnItemClick},
        {&kBuyItemChangeInfo, &PropPage::BuyItemChangeInfo},
        {&kEquipItemChangeInfo, &PropPage::EquipItemChangeInfo},
        {&kEquipPopPageClickItem, &PropPage::EquipPopPage_ClickItem},
    };
    return events;
}

// Registered once however often the page opens: a second registration would answer every
// purchase twice (two slot requests).
void PropPage::RegisterEvents() {
    if (registered_) return;
    for (const auto& [name, handler] : PageEvents()) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
    registered_ = true;
}

void PropPage::UnregisterEvents() {
    if (!registered_) return;
    // Builds each handler from the same object and method pair that RegisterEvents used, which is
    // what identifies the registration to remove.
    for (const auto& [name, handler] : PageEvents())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    registered_ = false;
}

// --- life cycle ---

void PropPage::Init(const MaybeOptions&) {
    // 1. The base, without options.
    PageBase::Init(Options{});
    // 2. The third slot is emptied whenever the page opens.
    if (const int third = PropSlots::SlotProp(3); third != 0 && PropSlots::Held(third))
        PropSlots::Request(kPage_PropPage, third, 3, 0);
    // 3. The role and the handlers.
    uri = UserRoleManager::Instance().userRoleInfo;
    // The handlers must be in place before the page takes clicks, since selecting and the
    // follow-up of a purchase both come in over the bus.
    RegisterEvents();
    // 4. The list; the local shop answers before the call returns.
    StoreManager::Instance().ReqShopGoodsList(kMall, kAide, [this](const auto& goods) { BuildList(goods); },
                                              [](int) {});
    // 5. The goods to show.
    lastselect = engine::Settings::GetInt(PropIDKey, 0);
    // Two keys are read: the first picks the goods to show, the second the cell to highlight.
    // OnItemClick and OnPageDestroy write the same id to both, so they normally agree.
    LastSelect = engine::Settings::GetInt(PropageSelectKey, 0);
    int shown = FirstGoodsId;
    // A stored 0 means nothing was selected yet: FirstGoodsId is shown and PropId is left as it
    // is. If the player leaves without a click and PropId is still 0, 0 is stored again and the
    // next opening also starts with 200001.
    if (lastselect != 0) {
        PropId = lastselect;
        shown = lastselect;
    }
    // Comes after the list is built and before the highlight, so that _purchaseItem is filled when
    // the later steps and the buttons read it.
    RefreshUi(shown);
    // 6. The list's selection and scroll (a goods id scrolls past the end: the view clamps it).
    Highlight(LastSelect);
    if (sc) sc->setHorizontalNormalizedPosition(static_cast<float>(LastSelect) * 0.25f);
    // Must follow Highlight, because it reads back which cells are lit.
    TraceHighlight();
    // 7. and 8.
    PushgitManager::Instance().EnterPropPage();
    RefreshTexts();
    // Added on opening and removed in OnExit, whereas the bus handlers stay until OnPageDestroy.
    // Keep each pair together when moving either half.
    UserRoleManager::Instance().onMoneyChanged += engine::Handler::Of(this, &PropPage::OnUserMoneyChange);
}

void PropPage::OnExit() {
    UserRoleManager::Instance().onMoneyChanged -= engine::Handler::Of(this, &PropPage::OnUserMoneyChange);
    // The model has its own scene object, so it is switched off here; RefreshUi switches it on
    // again for the next goods shown.
    if (Prop3D) Prop3D->gameObject()->SetActive(false);
    PageBase::OnExit();
}

void PropPage::OnPageDestroy() {
    // Looks the stage up by name instead of going through Prop3D, so the model is hidden even when
    // that reference is unset. A missing stage or model is skipped.
    if (engine::SceneObject* stage = engine::SceneObject::Find(Player3DShow::StageName))
        if (engine::Transform* model = stage->transform().Find("PropModel")) model->gameObject()->SetActive(false);
    // Both keys get the last selection, so the next opening shows and highlights the same goods.
    engine::Settings::SetInt(PropIDKey, PropId);
    engine::Settings::SetInt(PropageSelectKey, PropId);
    UnregisterEvents();
    PageBase::OnPageDestroy();
}

// --- the list ---

engine::SceneObject* PropPage::ListContent() const {
    // Null when the box or its content is unset. BuildList then creates no cells but still fills
    // pitem.
    return _sbox && _sbox->slidBoxContent ? _sbox->slidBoxContent.get() : nullptr;
}

void PropPage::BuildList(const std::vector<std::array<int, 2>>& goods) {
    engine::SceneObject* content = ListContent();
    // 1. Once per page object: a list with cells only refreshes them.
    if (content && content->transform().childCount() > 0) {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RefreshProp, std::nullopt);
        engine::Trace::Line("page", kPage_PropPage + ": list kept, " + std::to_string(iw.size()) + " cells");
        return;
    }
    // 2. The content's width.
    const auto n = static_cast<float>(goods.size());
    if (content)
        if (auto* rect = content->GetComponent<engine::RectTransform>()) {
            // Without a grid its sizes count as 0, and so does an unset reference cell. With cells
            // 300 wide, a reference of 200, spacing 20, left padding 10 and 4 goods, the width is
            // 1200 + 800 + 80 + 10 - 1670 = 420.
            const auto* grid = content->GetComponent<engine::GridLayoutGroup>();
            const float cellX = grid ? grid->cellSize().x : 0;
            const float spacingX = grid ? grid->spacing().x : 0;
            const float left = grid ? static_cast<float>(grid->padding().left) : 0;
            const float reference = Cell ? Cell->sizeDelta().x : 0;
            rect->setSizeDelta({cellX * n + reference * n + spacingX * n + left - 1670, 0});
        }
    // 3. Only goods without a limit.
    pitem.clear();
    // The first number of an entry is the goods id; ids without a record are dropped as well. The
    // rows are copied, so sorting does not touch the shared records.
    for (const auto& entry : goods)
        if (const Wexlo::PurchaseItem* row = PropSlots::Goods(entry[0]); row && row->limit == 0) pitem.push_back(*row);
    // 4. By order; neighbours of equal order are swapped, so they end up reversed.
    const size_t count = pitem.size();
    // Bubble sort, where each pass moves the highest order to the end. The >= also swaps equals:
    // orders 2a, 1, 2b become 1, 2a, 2b and then 1, 2b, 2a. A stable sort with < would change the
    // order the player sees.
    for (size_t i = 0; i < count; ++i)
        for (size_t j = 0; j + 1 < count - i; ++j)
            if (pitem[j].order >= pitem[j + 1].order) std::swap(pitem[j], pitem[j + 1]);
    // 5. The cells.
    std::string ids;
    for (size_t j = 0; j < pitem.size(); ++j) {
        // Checked before the first cell; without a template or content the list stays empty and
        // the trace reports 0 cells.
        if (!ItemWeightPrefab || !content) break;
        engine::SceneObject* obj = engine::Instantiate(ItemWeightPrefab, content, false);
        ItemWeight* cell = obj ? obj->GetComponent<ItemWeight>() : nullptr;
        if (!cell) {
            engine::Log::Error(kPage_PropPage + ": the cell template carries no ItemWeight");
            // The object already hangs under the content. Left there, it would count as a cell in
            // the childCount test above and the next call would take the list as built. The loop
            // then ends, as the other cells would come from the same template.
            if (obj) engine::SceneObject::Destroy(obj);
            break;
        }
        // Named after the goods, so that a script can touch one cell.
        obj->setName("ItemWeight_" + std::to_string(pitem[j].id));
        // The cell receives its goods id and its position in the sorted list, counted from 0.
        cell->Init(Options{std::any(pitem[j].id), std::any(static_cast<int>(j))});
        // pcitem and iw grow together, so the same index gives a cell and its goods. pitem can be
        // longer when the loop stopped early.
        pcitem.push_back(pitem[j]);
        iw.emplace_back(cell);
        ids += (ids.empty() ? "" : ", ") + std::to_string(pitem[j].id);
    }
    engine::Trace::Line("page", kPage_PropPage + ": " + std::to_string(iw.size()) + " cells [" + ids + "]");
}

// Reads the state of the cells themselves rather than LastSelect, so the trace tells what the list
// really shows after the refresh event.
void PropPage::TraceHighlight() const {
    std::string lit;
    for (const auto& cell : iw)
        if (cell && cell->Select && cell->Select->activeSelf())
            lit += (lit.empty() ? "" : ", ") + std::to_string(cell->_goodsId);
    engine::Trace::Line("page",
                        kPage_PropPage + ": highlighted " + (lit.empty() ? std::string("none") : lit));
}

// --- showing goods ---

void PropPage::RefreshUi(int g) {
    // 1. The record.
    const Wexlo::PurchaseItem* goods = PropSlots::Goods(g);
    // An id without a record, 0 included, leaves the page and _purchaseItem as they were. Callers
    // rely on this when no goods has been shown yet.
    if (!goods) return;
    // Set before the steps below because RefreshTexts takes its goods from here, not from a
    // parameter.
    _purchaseItem = *goods;
    // A failing step stops this refresh only; the page stays usable.
    try {
        const bool gold = goods->price_type == static_cast<int>(PriceType::Gold);
        // Having exactly the price is enough: 500 held for a price of 500 counts as affordable,
        // 499 does not.
        const bool affordable = PropSlots::Money(goods->price_type) >= goods->price;
        // 2. The price.
        if (price2) {
            price2->setText(std::to_string(goods->price));
            // The colour follows the balance for gold and diamond prices; with another price type
            // price2 keeps the colour it had.
            if (gold || goods->price_type == static_cast<int>(PriceType::Diamond))
                price2->setColor(affordable ? kBlack : kRed_PropPage);
        }
        // 3. The pictures.
        if (itemShow) itemShow->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
        if (PropImage) PropImage->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
        if (NewIcon) NewIcon->setSprite(Wexlo::ResUtil::GetItemBigIconById(std::to_string(goods->id)));
        // 4. and 5. The texts and the model.
        RefreshTexts();
        if (Prop3D) {
            Prop3D->gameObject()->SetActive(true);
            Prop3D->PropShow(std::to_string(goods->id));
        }
        // 6. and 7. The buttons and the price on the buy button.
        RefreshButtons(g);
        // Index 0 is the gold picture and 1 the gem picture, which also serves the other price
        // types. A list of fewer than two leaves the icon alone.
        if (PropMoneyIcon && CoinOrJewel.size() >= 2) PropMoneyIcon->setSprite(CoinOrJewel[gold ? 0 : 1]);
        if (MoneyText) {
            MoneyText->setText(std::to_string(goods->price));
            MoneyText->setColor(affordable ? kWhite : kRed_PropPage);
        }
        // 8. The bottom bar.
        std::string bar;
        // Slot 1 maps to index 0 of images and PropNum, slot 2 to index 1. Either list may be
        // shorter than two; the missing widget is then an empty reference and is skipped. An empty
        // slot hides its icon and its count.
        for (int slot = 1; slot <= 2; ++slot) {
            const size_t i = static_cast<size_t>(slot - 1);
            const int prop = PropSlots::SlotProp(slot);
            const Wexlo::PurchaseItem* inSlot = PropSlots::Goods(prop);
            const engine::Ref<engine::Image> icon = i < images.size() ? images[i] : engine::Ref<engine::Image>();
            const engine::Ref<engine::Text> num = i < PropNum.size() ? PropNum[i] : engine::Ref<engine::Text>();
            if (icon) icon->gameObject()->SetActive(prop != 0);
            if (num) num->gameObject()->SetActive(prop != 0);
            if (prop != 0) {
                if (icon && inSlot) icon->setSprite(Wexlo::ResUtil::GetItemBigIconById(inSlot->icon));
                // Shows the units held, cut to 999, not the amount the slot carries: 1200 held
                // reads as 999.
                SetText_PropPage(num, std::to_string(PropSlots::HeldCount(prop, PropSlots::ShownCap)));
            }
            bar += (slot == 1 ? "" : ", ") + std::to_string(prop);
        }
        engine::Trace::Line("page", kPage_PropPage + ": goods " + std::to_string(g) + " shown, held " +
                                        std::to_string(PropSlots::HeldCount(g)) + ", slots [" + bar + "]");
    } catch (const std::exception& e) {
        engine::Log::Error(kPage_PropPage + ": refresh of goods " + std::to_string(g) +
                           " stopped: " + e.what());
    }
}

void PropPage::RefreshTexts() {
    // All three texts are needed; if one is unset, _propindo and _itemId are not updated either.
    if (!Itemname || !Function || !ItemNum) return;
    Itemname->setText("<color=#FF0000FF>" + Wexlo::Localization::GetText(_purchaseItem.name) + "</color>");
    Function->setText(Wexlo::Localization::GetText(_purchaseItem.effectdesc));
    // The held entry is looked up by the record's item1_id, while RefreshButtons uses the goods
    // id; the two lookups meet because both ids are the same number for a battle prop.
    if (const auto held = PropSlots::Held(_purchaseItem.item1_id)) {
        _propindo = *held;
        // The held count of the shown goods, also after a counted purchase: a stale count would
        // show a number the player does not hold.
        ItemNum->setText(std::to_string(held->count));
        // PopReplacePage passes this id on, so it has to follow the goods shown.
        _itemId = held->id;
    } else {
        ItemNum->setText("0");
    }
}

void PropPage::RefreshButtons(int g) {
    const auto held = PropSlots::Held(g);
    const PropInfo e = held ? *held : PropInfo();
    // Three states decide the buttons: none held offers buying, held but not equipped offers
    // equipping, and equipped offers removal together with the slot panel. A missing entry is
    // handled as a default PropInfo.
    if (e.count == 0) {
        SetActive_PropPage(DeleteBtn, false), SetActive_PropPage(EquipEdBtn, false),
            SetActive_PropPage(Equipbtn, false);
        SetActive_PropPage(ShowLanWei, false), SetActive_PropPage(BuyBtn, true);
    } else if (e.equiped < 1) {
        SetActive_PropPage(ShowLanWei, false), SetActive_PropPage(DeleteBtn, false),
            SetActive_PropPage(EquipEdBtn, false);
        SetActive_PropPage(Equipbtn, true);
    } else {
        SetActive_PropPage(DeleteBtn, true), SetActive_PropPage(ShowLanWei, true);
        SetActive_PropPage(EquipEdBtn, false), SetActive_PropPage(Equipbtn, false);
    }
    // Overrides the choice above whenever an entry exists: at 998 units buying is still offered,
    // at 999 the button goes away. Without an entry the first branch has already shown it.
    if (held) SetActive_PropPage(BuyBtn, e.count < PropSlots::ShownCap);
    if (ShowLanWei && ShowLanWei->activeSelf()) {
        auto fill = [](int slot, const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& icon) {
            // Here the count is the entry's equipedCount, unlike the bottom bar, which shows the
            // units held.
            const auto entry = PropSlots::Held(PropSlots::SlotProp(slot));
            if (!entry) return;
            SetText_PropPage(text, std::to_string(entry->equipedCount));
            if (const Wexlo::PurchaseItem* goods = PropSlots::Goods(entry->id); goods && icon)
                icon->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
        };
        fill(1, EquipEdProppOneText, EquipEdPropOneIcon);
        fill(2, EquipEdProppTwoText, EquipEdPropTwoIcon);
    }
}

void PropPage::Reshow() {
    RefreshUi(_purchaseItem.id);
    Highlight(_purchaseItem.id);
}

// --- selection ---

MaybeOptions PropPage::OnItemClick(bool, const MaybeOptions& options) {
    const int g = IntAt_PropPage(options, 0);
    // The fields and the stored keys are set before the refresh, so the selection is kept even if
    // RefreshUi finds no record or stops halfway.
    Click = true;
    // A new selection starts again at one unit, in the text and in the count OnBuyBtnClick sends.
    SetText_PropPage(number, "1");
    _buyingCount = 1;
    PropId = g;
    engine::Settings::SetInt(PropageSelectKey, g);
    Highlight(g);
    engine::Settings::SetInt(PropIDKey, g);
    engine::Trace::Line("page", kPage_PropPage + ": goods " + std::to_string(g) + " selected");
    if (itemShow) RefreshUi(g);
    return std::nullopt;
}

// --- buying ---

void PropPage::PopBuyProp() {
    // A copy, because the callback below must report the goods that was bought even if another one
    // has been selected by then.
    const Wexlo::PurchaseItem goods = _purchaseItem;
    if (goods.id == 0) return;
    const bool gold = goods.price_type == static_cast<int>(PriceType::Gold);
    const bool gems = goods.price_type == static_cast<int>(PriceType::Diamond);
    // Checked here for gold and gems so that no request goes out for a price the player cannot
    // pay; the popup gets the goods, the currency and a count of 1.
    if ((gold || gems) && PropSlots::Money(goods.price_type) < goods.price) {
        PageManager::Instance().PopPage(
            "StorePopupLackMoney",
            Options{std::any(goods), std::any(gold ? PriceType::Gold : PriceType::Diamond), std::any(1)});
        return;
    }
    engine::Trace::Line("page", kPage_PropPage + ": buys one of " + std::to_string(goods.id) + " for " +
                                    std::to_string(goods.price) + (gold ? " gold" : " gems"));
    // The callback holds a reference and tests it, so a reply that finds the page gone does
    // nothing.
    engine::Ref<PropPage> self(this);
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        goods.id, 1, false, goods.price_type, 1.0f,
        [self, goods](const auto&) {
            if (self) self->OnPurchasedOne(goods);
        },
        [](int) {});
}

// The order matters: the slot is refitted to the new count first, then the list and texts are
// refreshed, then the goods is shown in full. PageEvents routes all three events back to this
// page.
void PropPage::OnPurchasedOne(const Wexlo::PurchaseItem& goods) {
    Send_PropPage(kEquipItemChangeInfo);
    Send_PropPage(kBuyItemChangeInfo);
    Send_PropPage(kEquipPopPageClickItem);
    const engine::Ref<engine::ParticleSystem>& effect = goods.price_type == static_cast<int>(PriceType::Gold) ? Gold : Jewel;
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pay_success, 1.0f, false);
    for (const PropAnalytics& a : kAnalytics) {
        // Goods outside the table send no analytics. The amount is the table's own figure, not the
        // price paid.
        if (a.goodsId != goods.id) continue;
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewResourceEvent(GAManager::GAResourceFlowType::source, "Gems",
                                                                     a.amount, a.name, std::to_string(goods.id));
        engine::Trace::Line("page", kPage_PropPage + ": analytics \"" + a.name + "\" \"" +
                                        std::to_string(goods.id) + "\" " +
                                        std::to_string(static_cast<int>(a.amount)));
    }
}

void PropPage::OnBuyBtnClick() {
    const Wexlo::PurchaseItem goods = _purchaseItem;
    if (goods.id == 0) return;
    // A false result ends the purchase before a request is made.
    if (!StoreManager::PopNotEnoughMoneyView(goods, static_cast<PriceType>(goods.price_type))) return;
    engine::Ref<PropPage> self(this);
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        goods.id, _buyingCount, false, goods.price_type,
        [self, id = goods.id](const auto&) {
            if (!self) return;
            self->RefreshUi(id);
            self->isShow = true;
        },
        [](int) {});
    // Reset after the request, which takes _buyingCount as an argument; resetting earlier would
    // send 1 whatever was chosen.
    SetText_PropPage(number, "1");
    _buyingCount = 1;
}

// --- slots ---

void PropPage::PutIntoFreeSlot() {
    const int id = _purchaseItem.id;
    // A slot takes all held units up to 99: with 120 held the request asks for 99, with 5 it asks
    // for 5.
    const int c = PropSlots::HeldCount(id, PropSlots::SlotCap);
    // A request with count 0 would mean emptying a slot, so nothing is sent when none is held.
    if (c == 0) return;
    int slot = 0;
    if (PropSlots::SlotProp(1) == 0)
        slot = 1;
    else if (PropSlots::SlotProp(2) == 0)
        slot = 2;
    // Slot 1 is preferred, then slot 2. With both taken nothing happens; replacing a prop goes
    // through ChangeBtnclick.
    if (slot == 0) return;
    engine::Ref<PropPage> self(this);
    PropSlots::Request(kPage_PropPage, id, slot, c, [self] {
        if (self) self->Reshow();
    });
}

void PropPage::EquipedBtnClick() {
    PutIntoFreeSlot();
}

void PropPage::DeleteBtnClicked() {
    const int id = _purchaseItem.id;
    engine::Ref<PropPage> self(this);
    auto done = [self] {
        if (self) self->Reshow();
    };
    // The test for 0 is needed because an empty slot also reads as 0 and would match when no goods
    // is shown. A prop in neither slot sends no request.
    if (id != 0 && PropSlots::SlotProp(1) == id)
        PropSlots::Request(kPage_PropPage, id, 1, 0, done);
    else if (id != 0 && PropSlots::SlotProp(2) == id)
        PropSlots::Request(kPage_PropPage, id, 2, 0, done);
}

void PropPage::ChangeBtnclick(int slot) {
    const int s = slot == 0 ? 1 : 2;
    const int id = _purchaseItem.id;
    engine::Ref<PropPage> self(this);
    // The texts are built now, from the prop in the slot at this moment. The action reads the
    // slots again on confirmation, so it works on what they hold then.
    SimplePopPage::OneButton notice(Assert::Format(Wexlo::Localization::GetText("Equip032"),
                                                   {PropSlots::Name(PropSlots::SlotProp(s)), PropSlots::Name(id)}),
                                    Wexlo::Localization::GetText("Equip014"));
    notice.action = [self, s, id] {
        if (!self) return;
        // The page offers a replacement only while the shown prop sits in a slot. The service keeps a
        // prop in one slot, so a move to the other slot leaves the one it came from first; an empty
        // slot has nothing to take out (its request would only be refused).
        const int other = s == 1 ? 2 : 1;
        if (const int current = PropSlots::SlotProp(s); current != 0)
            PropSlots::Request(kPage_PropPage, current, s, 0);
        if (PropSlots::SlotProp(other) == id) PropSlots::Request(kPage_PropPage, id, other, 0);
        // Example: slots hold 200001 and 200003, 200003 is shown and slot 0 is passed. Then s is 1
        // and other is 2, and the requests are 200001 out of slot 1, 200003 out of slot 2, 200003
        // into slot 1. Just this last one refreshes the page.
        PropSlots::Request(kPage_PropPage, id, s, PropSlots::HeldCount(id, PropSlots::SlotCap), [self] {
            if (self) self->Reshow();
        });
    };
    HudManager::Instance().PopOneBtnNotice(notice);
}

MaybeOptions PropPage::EquipItemChangeInfo(bool, const MaybeOptions&) {
    const int id = _purchaseItem.id;
    engine::Trace::Line("page", kPage_PropPage + ": " + kEquipItemChangeInfo + " for " + std::to_string(id));
    // After a purchase the slot is asked for again with the new total: 3 carried and 4 held gives
    // a request for 4, and from 99 held on the request stays at 99. A prop not yet in a slot goes
    // to a free one.
    const int c = PropSlots::HeldCount(id, PropSlots::SlotCap);
    engine::Ref<PropPage> self(this);
    auto done = [self] {
        if (self) self->Reshow();
    };
    if (id != 0 && PropSlots::SlotProp(1) == id)
        PropSlots::Request(kPage_PropPage, id, 1, c, done);
    else if (id != 0 && PropSlots::SlotProp(2) == id)
        PropSlots::Request(kPage_PropPage, id, 2, c, done);
    else
        PutIntoFreeSlot();
    return std::nullopt;
}

MaybeOptions PropPage::BuyItemChangeInfo(bool, const MaybeOptions&) {
    // Sent without a goods id, as this concerns the counts in the list and not a new selection.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RefreshProp, std::nullopt);
    RefreshTexts();
    return std::nullopt;
}

MaybeOptions PropPage::EquipPopPage_ClickItem(bool, const MaybeOptions&) {
    Reshow();
    return std::nullopt;
}

// The amounts passed in are ignored; RefreshUi reads the balance itself and recolours the prices.
// Before goods are shown the id is 0 and nothing happens.
void PropPage::OnUserMoneyChange(int64_t, int64_t) {
    RefreshUi(_purchaseItem.id);
}

// --- other pages ---

void PropPage::PopEquipPage() {
    PageManager::Instance().PopPage("EquipPopPage", Options{std::any(_purchaseItem)});
}

void PropPage::PopReplacePage() {
    // Passes the prop id of the held entry, while PopEquipPage hands over the whole goods record.
    PageManager::Instance().PopPage("ReplacePage", Options{std::any(_itemId), std::any(1)});
}

void PropPage::ShopPage() {
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(0)});
}

void PropPage::ShopJewelPage() {
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)});
}

void PropPage::OnMinusPress() {
    // Sets a fixed scale instead of multiplying, so repeated presses do not shrink the picture
    // further.
    if (MinuImage) MinuImage->transform().setLocalScale({0.8f, 0.8f, 0.8f});
}

void PropPage::OnPlusPress() {
    if (PlusImage) PlusImage->transform().setLocalScale({0.8f, 0.8f, 0.8f});
}

void PropPage::Serialize(engine::Fields& f) {
    PageBase::Serialize(f);
    f.Ref("price2", price2), f.Ref("Itemname", Itemname), f.Ref("ItemNum", ItemNum), f.Ref("Function", Function);
    f.Ref("number", number), f.Ref("MoneyText", MoneyText);
    f.Ref("itemShow", itemShow), f.Ref("PropImage", PropImage), f.Ref("NewIcon", NewIcon);
    f.Ref("PlusImage", PlusImage), f.Ref("MinuImage", MinuImage), f.Ref("PropMoneyIcon", PropMoneyIcon);
    f.Ref("_sbox", _sbox);
    // A template is stored as its asset path. Writing starts from the path of the loaded template;
    // reading replaces the path and loads from it, and an empty path leaves ItemWeightPrefab
    // unchanged.
    std::string cellPath = ItemWeightPrefab ? ItemWeightPrefab->path : "";
    f.Asset("ItemWeightPrefab", cellPath);
    if (f.reading() && !cellPath.empty()) ItemWeightPrefab = engine::Templates::Load(cellPath);
    f.Ref("Cell", Cell), f.Ref("sc", sc), f.Ref("Prop3D", Prop3D);
    f.Ref("EquipEdBtn", EquipEdBtn), f.Ref("Equipbtn", Equipbtn), f.Ref("DeleteBtn", DeleteBtn);
    f.Ref("ShowLanWei", ShowLanWei), f.Ref("BuyBtn", BuyBtn);
    f.Ref("EquipEdPropOneIcon", EquipEdPropOneIcon), f.Ref("EquipEdProppOneText", EquipEdProppOneText);
    f.Ref("EquipEdPropTwoIcon", EquipEdPropTwoIcon), f.Ref("EquipEdProppTwoText", EquipEdProppTwoText);
    f.RefList("images", images), f.RefList("PropNum", PropNum);
    f.Ref("Gold", Gold), f.Ref("Jewel", Jewel);
    armory::SpriteListField(f, "CoinOrJewel", CoinOrJewel);
}
