/*
 * Offers up to three packs to a player short of gold or diamonds and starts the purchase of the
 * one tapped. Init works out the gap between price and balance, FirstPack picks a pack to cover
 * it, and Offers adds the two packs that row names. Each filled item reports its tap to OnBuy,
 * whose callback refreshes other views, opens the reward pop-up and closes this one. In battle the
 * pop-up also takes over the current page name while enabled and may hand it to a sibling screen
 * when disabled.
 */
#include "store/topup/StorePopupLackMoney.h"

#include <any>

#include "battle/interface/PVEUIManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "store/StoreManager.h"
#include "store/topup/CurrencyPack.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_StorePopupLackMoney =
    engine::ComponentRegistry::Register<StorePopupLackMoney>("StorePopupLackMoney");

void Note_StorePopupLackMoney(const std::string& text) {
    engine::Trace::Line("store", text);
}

// std::any_cast matches the exact type, so the enum and an int need a try each. An int is cast
// without a range check; Init turns away anything but gold and diamonds.
std::optional<PriceType> PriceTypeOption(const std::any& value) {
    if (const auto* t = std::any_cast<PriceType>(&value)) return *t;
    if (const auto* i = std::any_cast<int>(&value)) return static_cast<PriceType>(*i);
    return std::nullopt;
}

std::vector<const Wexlo::Recharge*> Rows_StorePopupLackMoney() {
    auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName));
    return rows ? std::vector<const Wexlo::Recharge*>(rows->begin(), rows->end())
                : std::vector<const Wexlo::Recharge*>{};
}

bool ActiveSibling(engine::Transform* parent, const std::string& name) {
    if (!parent) return false;
    engine::Transform* child = parent->Find(name);
    return child && child->gameObject()->activeSelf();
}
}  // namespace

StorePopupLackMoney::StorePopupLackMoney() {
    RegisterMethod("CloseThis", [this] { CloseThis(); });
}

// --- the rules ---

float StorePopupLackMoney::Shortfall(const std::any* what, PriceType type, int count, int64_t balance) {
    // Starting from the balance makes the gap 0 when no price is given or its type is unknown.
    // Goods cost count times the discounted price: 3 at 200 with a balance of 450 leave 600 - 450
    // = 150. A plain number is the whole cost and ignores count: 500 with a balance of 120 leaves
    // 380. A negative result means the balance is more than enough.
    float cost = static_cast<float>(balance);
    if (what) {
        if (const auto* goods = std::any_cast<Wexlo::PurchaseItem>(what)) {
            auto price = goods->price_all.find(static_cast<int>(type));
            const int64_t p = price == goods->price_all.end() ? 0 : price->second;
            cost = static_cast<float>(count * StoreManager::DiscountedPrice(*goods, p));
        } else if (const auto* f = std::any_cast<float>(what)) {
            cost = *f;
        } else if (const auto* i = std::any_cast<int>(what)) {
            cost = static_cast<float>(*i);
        } else if (const auto* l = std::any_cast<int64_t>(what)) {
            cost = static_cast<float>(*l);
        }
    }
    return cost - static_cast<float>(balance);
}

// Picks the cheapest pack by price_us whose amount is above the gap, not equal to it. For a gap of
// 380 and packs of 300 at 3, 500 at 5 and 1000 at 10 it is the 500 one; for a gap of 5000 none is
// enough and the 1000 one is returned. That largest row is sought among all rows, whatever their
// kind. Ties keep the earlier row, and an empty table gives null.
const Wexlo::Recharge* StorePopupLackMoney::FirstPack(PriceType type, float gap) {
    const bool gold = type == PriceType::Gold;
    const Wexlo::Recharge* cheapest = nullptr;
    const Wexlo::Recharge* largest = nullptr;
    for (const Wexlo::Recharge* row : Rows_StorePopupLackMoney()) {
        const int amount = gold ? row->gold : row->diamond;
        if (!largest || amount > (gold ? largest->gold : largest->diamond)) largest = row;
        const bool ofType = gold ? CurrencyPack::IsGold(*row) : CurrencyPack::IsDiamond(*row);
        if (ofType && static_cast<float>(amount) > gap && (!cheapest || row->price_us < cheapest->price_us))
            cheapest = row;
    }
    return cheapest ? cheapest : largest;
}

// area2 and area3 hold the ids of the second and third pack. The first entry is never null; the
// other two depend on the lookup.
std::vector<const Wexlo::Recharge*> StorePopupLackMoney::Offers(const Wexlo::Recharge& first) {
    return {&first, Wexlo::DAO<Wexlo::Recharge>::GetById(first.area2),
            Wexlo::DAO<Wexlo::Recharge>::GetById(first.area3)};
}

// --- opening ---

void StorePopupLackMoney::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    const std::any* what = options && !options->empty() ? &options->at(0) : nullptr;
    if (what && !what->has_value()) what = nullptr;
    std::optional<PriceType> type = options && options->size() > 1 ? PriceTypeOption(options->at(1)) : std::nullopt;
    int count = 1;
    if (options && options->size() > 2)
        if (const auto* n = std::any_cast<int>(&options->at(2))) count = *n;
    if (!type || (*type != PriceType::Gold && *type != PriceType::Diamond)) {
        Note_StorePopupLackMoney("StorePopupLackMoney: opened without gold or diamonds to pay");
        return;
    }
    // Set before the items are filled, since OnBuy reads it when a pack is tapped.
    mPriceType = *type;
    const bool gold = mPriceType == PriceType::Gold;
    if (mTextTittle)
        mTextTittle->setText(Wexlo::Localization::GetText("mall34") + " " +
                             Wexlo::Localization::GetText(gold ? "mall1" : "mall2"));
    const int64_t balance = UserRoleManager::Instance().GetMoneyWithType(mPriceType);
    const float gap = Shortfall(what, mPriceType, count, balance);
    const Wexlo::Recharge* first = FirstPack(mPriceType, gap);
    if (!first) {
        Note_StorePopupLackMoney("StorePopupLackMoney: no pack to offer");
        return;
    }
    const auto offers = Offers(*first);
    std::string shown;
    for (size_t i = 0; i < mItems.size(); ++i) {
        auto& item = mItems[i];
        if (!item) continue;
        const Wexlo::Recharge* row = i < offers.size() ? offers[i] : nullptr;
        if (!row) {
            // A pack naming no row leaves that place empty.
            item->gameObject()->SetActive(false);
            continue;
        }
        // The gold shown goes through ScaledGold, while FirstPack compares the row's plain number
        // with the gap.
        const int64_t amount = gold ? CurrencyPack::ScaledGold(*row) : row->diamond;
        const std::string group = std::to_string(row->group);
        item->Init(*row, mPriceType,
                   CurrencyPack::Name(*row, mPriceType),
                   CurrencyPack::AmountText(amount), "",
                   Wexlo::ResUtil::LoadSpriteWithPath(gold ? mSpriteRewardGold : mSpriteRewardDiomand),
                   Wexlo::ResUtil::Store_GetIconByGroup((gold ? "coin" : "jewel") + group),
                   gold ? mColorGold : mColorDiomand, this);
        item->Action_OnClick.push_back([this](const Wexlo::Recharge& r, int id) { OnBuy(r, id); });
        shown += (shown.empty() ? "" : ", ") + std::to_string(row->id);
    }
    Note_StorePopupLackMoney("StorePopupLackMoney " + std::string(gold ? "gold" : "diamonds") + " gap " +
                             std::to_string(static_cast<int64_t>(gap)) + ": packs " + shown);
}

void StorePopupLackMoney::OnExit() {
    // Init appends a handler to each filled item. Emptying the lists here keeps those handlers,
    // and the pointer to this pop-up they hold, from lasting into a later opening.
    for (auto& item : mItems)
        if (item) item->Action_OnClick.clear();
    PopPageBase::OnExit();
}

// --- buying ---

void StorePopupLackMoney::OnBuy(const Wexlo::Recharge& row, int itemId) {
    // Type and row id are copied so that the callback depends neither on the row reference nor on
    // mPriceType when it runs. The pop-up is captured as a Ref, which can be tested before Close.
    const PriceType type = mPriceType;
    const int rowId = row.id;
    engine::Ref<StorePopupLackMoney> self(this);
    CurrencyPack::Buy(row, "lack-money pop-up", [self, type, rowId, itemId](bool doubled) {
        HudManager::Instance().HideWaitViewFull();
        EventDispatcher::SendEvent(UIEventKeyDef::UI_Refresh_StoreItemCell);
        if (type == PriceType::Gold || type == PriceType::Diamond) {
            EventDispatcher::SendEvent("WeaponPartInfo_Refresh");
            EventDispatcher::SendEvent("WeaponSystem_RefreshRed");
            auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
            static void (GAManager::*const gold[])() = {&GAManager::ThreeGold01BuyNum, &GAManager::ThreeGold02BuyNum,
                                                        &GAManager::ThreeGold03BuyNum};
            static void (GAManager::*const diamond[])() = {
                &GAManager::ThreeDimond01BuyNum, &GAManager::ThreeDimond02BuyNum, &GAManager::ThreeDimond03BuyNum};
            // The index is applied before the member call: item 2 picks entry 1, which is
            // ThreeGold02BuyNum for gold. Ids outside 1 to 3 are not counted and must not reach
            // the three-entry tables.
            if (itemId >= 1 && itemId <= 3) (ga.*(type == PriceType::Gold ? gold : diamond)[itemId - 1])();
        }
        // The row is looked up again by id. If it is gone, no reward pop-up opens and this one
        // stays open.
        const Wexlo::Recharge* bought = Wexlo::DAO<Wexlo::Recharge>::GetById(rowId);
        if (!bought) return;
        Note_StorePopupLackMoney("StorePopupLackMoney bought pack " + std::to_string(rowId) +
                                 (doubled ? " doubled" : ""));
        PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(*bought), std::any(doubled)});
        if (self) self->Close();
    });
}

// --- in battle ---

void StorePopupLackMoney::OnEnable() {
    // Remembered so that OnDisable undoes just what was done here, even if the battle UI has gone
    // by then.
    inBattle_ = PVEUIManager::Instance() != nullptr;
    if (!inBattle_) return;
    PageManager::Instance()._curPageName = "StorePopupLackMoney";
    EventDispatcher::RegEvent(UIEventKeyDef::UI_StorePopupLackMoney_Close,
                              engine::Handler::Of(this, &StorePopupLackMoney::CloseInBattle));
}

void StorePopupLackMoney::OnDisable() {
    if (!inBattle_) return;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_StorePopupLackMoney_Close,
                                engine::Handler::Of(this, &StorePopupLackMoney::CloseInBattle));
    engine::Transform* parent = transform().parent();
    auto& pages = PageManager::Instance();
    // With the reward pop-up active the page name is left alone. Otherwise the first active
    // sibling in this order decides it, and OneTimeDiscount counts only while the win page is
    // found too. If none matches, the name stays.
    if (ActiveSibling(parent, "NewAchievementsPopPage")) return;
    if (ActiveSibling(parent, "WeaponDescountPopPage"))
        pages._curPageName = "WeaponDescountPopPage";
    else if (ActiveSibling(parent, "LoseWeaponSystemPage"))
        pages._curPageName = "LoseWeaponSystemPage";
    else if (ActiveSibling(parent, "OneTimeDiscount") && engine::SceneObject::Find("BattleUI/OtherUI/winPage(Clone)"))
        pages._curPageName = "WinPage";
}

MaybeOptions StorePopupLackMoney::CloseInBattle(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

// The two sprite fields hold paths, from which Init loads the sprites.
void StorePopupLackMoney::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("mTextTittle", mTextTittle);
    fields.RefList("mItems", mItems);
    fields.Asset("mSpriteRewardGold", mSpriteRewardGold);
    fields.Asset("mSpriteRewardDiomand", mSpriteRewardDiomand);
    fields.Field("mColorGold", mColorGold);
    fields.Field("mColorDiomand", mColorDiomand);
}
