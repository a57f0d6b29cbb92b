/*
 * Turns the gift chosen in the template into a product row, follows that row to its promotion, and
 * fills whichever view fields are present. Start looks up both rows once and RefreshUI only reads
 * them, so a missing row leaves the template content untouched. The store price is requested from
 * the platform bridge and comes in through a callback, while the other texts are set directly.
 */
#include "lobby/LoadingWidget.h"

#include "armory/WeaponManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ItemRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "platform/FalcrestSDKMgr.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_LoadingWidget = engine::ComponentRegistry::Register<LoadingWidget>("LoadingWidget");
}

int LoadingWidget::RechargeId(GiftType gift) {
    switch (gift) {
        case GiftType::CoinGift: return 931;
        case GiftType::NewbieWeaponGift: return 302;
        case GiftType::CollectionWeaponGift: return 303;
        case GiftType::PropGift: return 301;
        // FundGift ends up here, and Start takes 0 as a sign to leave the panel alone.
        default: return 0;
    }
}

void LoadingWidget::Start() {
    const int rechargeId = RechargeId(ImgType);
    if (rechargeId == 0) return;
    GiftRecharge = Wexlo::DAO<Wexlo::Recharge>::GetById(rechargeId);
    // The promotion is reached only through the product row: CoinGift gives product 931, whose
    // promotion field is the id looked up here.
    GiftPromotion = GiftRecharge ? Wexlo::DAO<Wexlo::promotion>::GetById(GiftRecharge->promotion) : nullptr;
    RefreshUI();
}

void LoadingWidget::RefreshUI() {
    if (!GiftRecharge || !GiftPromotion) return;
    if (Price) {
        if (auto& bridge = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass) {
            // The callback holds the label rather than the widget, and checks it, because the
            // panel may be gone when the price arrives.
            engine::Ref<engine::Text> label = Price;
            bridge->GetDetailes(GiftRecharge->google_play, [label](const std::string& price) {
                if (label) label->setText(price);
            });
        }
    }
    if (GoldReward) GoldReward->setText("X" + std::to_string(GiftPromotion->gold));
    if (DiamReward) DiamReward->setText("X" + std::to_string(GiftPromotion->diamond));
    if (Name) Name->setText(Wexlo::Localization::GetText(GiftPromotion->name));
    if (WeaponIcon && WeaponName) {
        if (const auto* weapon = WeaponManager::Instance().GetPromotionWeapon(GiftPromotion->id)) {
            // The sprite name is the item's icon with a suffix: icon "ak" asks for "akUINew".
            // Without an item row the icon stays, but the name is still set.
            if (const auto* item = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weapon->id))
                WeaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(item->icon + "UINew", true, true));
            WeaponName->setText(Wexlo::Localization::GetText(weapon->name));
        }
    }
    if (PropList.empty() || GiftPromotion->prop <= 0) return;
    auto rows = Wexlo::DAO<Wexlo::LootItem>::GetAllInfos("LootItem");
    if (!rows) return;
    for (const auto* row : *rows) {
        // The promotion's prop value names a loot package; each loot row with that pkg_id is one
        // item of the gift.
        if (row->pkg_id != GiftPromotion->prop) continue;
        engine::SceneObject* line = nullptr;
        // Lines are matched by object name, so item 1001 needs a line named "1001". An item
        // without a line is skipped.
        for (auto& candidate : PropList)
            if (candidate && candidate->name() == std::to_string(row->item_id)) line = candidate.get();
        if (!line) continue;
        line->SetActive(true);
        const int n = row->min == row->max ? row->min : engine::Random::Range(row->min, row->max);
        const auto* item = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(row->item_id);
        if (auto* text = line->GetComponentInChildren<engine::Text>())
            text->setText((item ? Wexlo::Localization::GetText(item->name) : std::string()) + "X " +
                          std::to_string(n));
        // A drawn amount of 0 hides the line again, so the panel never lists an item with "X 0".
        if (n < 1) line->SetActive(false);
    }
}

void LoadingWidget::Serialize(engine::Fields& fields) {
    fields.Field("ImgType", ImgType);
    fields.Ref("Price", Price);
    fields.Ref("GoldReward", GoldReward);
    fields.Ref("DiamReward", DiamReward);
    fields.Ref("Name", Name);
    fields.Ref("WeaponIcon", WeaponIcon);
    fields.Ref("WeaponName", WeaponName);
    fields.RefList("PropList", PropList);
}
