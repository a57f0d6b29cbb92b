/*
 * Shows the countdown of one running part upgrade and lets the player pay gems to end it. Reafash
 * sets the item and resets the view; after that each matching timer event goes through
 * RefreshTimeUI to TimeChang, which redraws time and price and switches to the collect button near
 * the end. BuyLevelUp takes the other way out: it checks the gems, sends the request and, on the
 * reply, refreshes the page and hides the widget.
 */
#include "armory/parts/TimeLevelUp.h"

#include <cstdint>
#include <cstdio>

#include "armory/PartUpgradeItem.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPartInfoPage.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"
#include "services/WeaponComponentUpgradeService.h"
#include "store/PriceType.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_TimeLevelUp = engine::ComponentRegistry::Register<TimeLevelUp>("TimeLevelUp");

constexpr engine::Color kShort_TimeLevelUp{1, 0, 0, 1};
constexpr engine::Color kPayable{1, 1, 1, 1};

std::string TwoDigits_TimeLevelUp(int64_t value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

void SetText_TimeLevelUp(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
}  // namespace

TimeLevelUp::TimeLevelUp() {
    RegisterMethod("BuyLevelUp", [this] { BuyLevelUp(); });
}

// Fractions of a second are cut, not rounded: 125.7 becomes 125 and gives "02:05". Expects a value
// that is not negative, which TimeChang ensures by its own test.
std::string TimeLevelUp::TimeText_(float seconds) {
    const auto whole = static_cast<int64_t>(seconds);
    return TwoDigits_TimeLevelUp(whole / 60) + ":" + TwoDigits_TimeLevelUp(whole % 60);
}

void TimeLevelUp::Reafash(std::shared_ptr<PartUpgradeItem> item) {
    // The countdown view is restored first, because ShowReady below may turn it round again for an
    // item whose time is already out. A null item stops after the reset, and later timer events
    // are then ignored.
    for (auto& obj : levelup)
        if (obj) obj->SetActive(true);
    if (NowLeveup) NowLeveup->gameObject()->SetActive(false);
    partUpgradeItem = std::move(item);
    if (!partUpgradeItem) return;
    if (partUpgradeItem->CureentTime() <= 0) ShowReady();
    if (const auto* row = partUpgradeItem->weaponPartInfo) {
        const std::string level =
            Assert::Format(Wexlo::Localization::GetText("Weapon036"), {std::to_string(row->Level)});
        SetText_TimeLevelUp(LeveIpText, level);
        SetText_TimeLevelUp(LeveIpText2, level);
    }
}

MaybeOptions TimeLevelUp::RefreshTimeUI(bool, const MaybeOptions& options) {
    if (!options || options->empty() || !partUpgradeItem || !partUpgradeItem->weaponPartInfo) return std::nullopt;
    // The sender must put a raw PartUpgradeItem pointer into the options; a shared_ptr would fail
    // this cast and the event would be dropped. The items are then compared by part row id, so a
    // different item object for the same row still redraws.
    auto* const* item = std::any_cast<PartUpgradeItem*>(&options->front());
    if (!item || !*item || !(*item)->weaponPartInfo) return std::nullopt;
    // Every running part sends this each frame: only ours redraws.
    if ((*item)->weaponPartInfo->id == partUpgradeItem->weaponPartInfo->id) TimeChang((*item)->CureentTime());
    return std::nullopt;
}

void TimeLevelUp::TimeChang(float seconds) {
    // Within the last second both steps run: at 0.4 the text becomes "00:00" and the collect
    // button appears. At 0 or below the text keeps its last value.
    if (seconds > 0) SetText_TimeLevelUp(TimeText, TimeText_(seconds));
    if (seconds <= 1) ShowReady();
    if (!partUpgradeItem || !DimText) return;
    // Price and colour are worked out at every redraw, since the balance can change while the
    // timer runs. Gems equal to the price count as enough.
    const int price = partUpgradeItem->CureentConsumGem();
    DimText->setText(std::to_string(price));
    DimText->setColor(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond) < price
                          ? kShort_TimeLevelUp
                          : kPayable);
}

void TimeLevelUp::ShowReady() {
    if (NowLeveup) {
        NowLeveup->gameObject()->SetActive(true);
        // TimeChang can come here on many frames, so collectHides_ guards the listener. The flag
        // is never set back, which keeps it to one listener even when Reafash brings in another
        // item.
        if (!collectHides_) NowLeveup->onClick().AddListener(engine::Handler::Of(this, &TimeLevelUp::OnCollect));
    }
    collectHides_ = true;
    for (auto& obj : levelup)
        if (obj) obj->SetActive(false);
}

void TimeLevelUp::OnCollect() {
    if (collectHides_) gameObject()->SetActive(false);
}

void TimeLevelUp::BuyLevelUp() {
    if (!partUpgradeItem || !partUpgradeItem->weaponPartInfo) return;
    const Wexlo::WeaponPartInfo& row = *partUpgradeItem->weaponPartInfo;
    // Read once, so that the balance check, the request and the analytics all use the same price
    // even if the timer moves on meanwhile.
    const int price = partUpgradeItem->CureentConsumGem();
    if (UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond) < price) {
        PageManager::Instance().PopPage("StorePopupLackMoney",
                                        Options{std::any(price), std::any(PriceType::Diamond), std::any(1)});
        return;
    }
    auto weapon = StorageManager::Instance().GetWeaponData(row.weapon_id);
    if (!weapon) {
        engine::Log::Error("TimeLevelUp: weapon " + std::to_string(row.weapon_id) + " is not owned");
        return;
    }
    HudManager::Instance().PopWaitView();
    const int playerId = ServiceUtil::CurrentPlayerId();
    engine::Trace::Line("page", "TimeLevelUp finishes part row " + std::to_string(row.id) + " now for " +
                                    std::to_string(price) + " gems");
    // The widget may be gone when the reply arrives, so the callback holds a Ref and tests it. It
    // also takes its own share of the weapon and a copy of the row id, as row belongs to an item
    // that may have been replaced by then.
    engine::Ref<TimeLevelUp> self(this);
    WeaponComponentUpgradeService::Instance().WeaponComponentUpgrade(
        {{"pid", std::to_string(playerId)},
         {"id", std::to_string(weapon->props.id)},
         {"part", std::to_string(row.type)},
         {"CostType", "3"},
         {"NeedJewel", std::to_string(price)}},
        [self, weapon, rowId = row.id, price](const nlohmann::json&) {
            // Analytics and the wait view come before the test of self, so they are handled even
            // without the widget.
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
                analytics->OnWeaponSpeed(*weapon, rowId, price);
            HudManager::Instance().HideWaitViewFull();
            if (!self) return;
            // The page refreshes first and the widget is switched off last, so it ends up hidden
            // whatever the refresh does to it.
            if (auto* page = self->gameObject()->GetComponentInParent<WeaponPartInfoPage>()) page->LevelIpReafashInfo();
            self->gameObject()->SetActive(false);
        });
}

void TimeLevelUp::OnEnable() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Upgrade_Time_Show, engine::Handler::Of(this, &TimeLevelUp::RefreshTimeUI));
}

void TimeLevelUp::OnDisable() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Upgrade_Time_Show,
                                engine::Handler::Of(this, &TimeLevelUp::RefreshTimeUI));
}

void TimeLevelUp::Serialize(engine::Fields& fields) {
    fields.Ref("TimeText", TimeText);
    fields.Ref("DimText", DimText);
    fields.Ref("NowLeveup", NowLeveup);
    fields.RefList("levelup", levelup);
    fields.Ref("LeveIpText", LeveIpText);
    fields.Ref("LeveIpText2", LeveIpText2);
}
