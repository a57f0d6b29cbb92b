/*
 * Sells the product that removes adverts and shows its gem bonus and price. Init fills the texts
 * from the promotion record and asks Localization for the price; EnterBtnClick raises the wait
 * view, hides the page and starts the purchase through AdvertisingManager. The page stays hidden,
 * not closed, until one of the two purchase callbacks closes it. On success the purchase flag is
 * stored and other screens are told by events.
 */
#include "platform/deletevideo.h"

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_deletevideo = engine::ComponentRegistry::Register<deletevideo>("deletevideo");

// The record is looked up at each use and can be null, so both callers test it first.
const Wexlo::promotion* Offer_deletevideo() {
    return Wexlo::DAO<Wexlo::promotion>::GetById(AdvertisingManager::kRemoveAdvertsPromotion);
}
}  // namespace

deletevideo::deletevideo() {
    RegisterMethod("EnterBtnClick", [this] { EnterBtnClick(); });
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
}

void deletevideo::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // The flag keeps a repeated Init from adding a second listener, which would run the close
    // twice for one click.
    if (CloseBtn && !hooked_) {
        hooked_ = true;
        engine::Ref<deletevideo> self(this);
        CloseBtn->onClick().AddListener([self] {
            if (self) self->CloseBtnClick();
        });
    }
    const Wexlo::promotion* offer = Offer_deletevideo();
    // Without the promotion record both texts keep what the template holds.
    if (!offer) return;
    if (DimText) DimText->setText("X " + std::to_string(offer->diamond));
    // The callback captures the text's own reference and tests it, so it needs nothing from the
    // page when the price arrives.
    engine::Ref<engine::Text> price = RMBText;
    Wexlo::Localization::Instance().GetDetailes(offer->google_play, [price](const std::string& text) {
        if (price) price->setText(text);
    });
}

void deletevideo::EnterBtnClick() {
    const Wexlo::promotion* offer = Offer_deletevideo();
    // This check comes before the wait view is raised, so leaving here has no indicator to take
    // down.
    if (!offer || offer->google_play.empty()) {
        engine::Trace::Line("popup", "deletevideo: no remove-adverts product");
        Close();
        return;
    }
    auto& hud = HudManager::Instance();
    hud.PopWaitView();
    gameObject()->SetActive(false);
    SDK::FalcrestSDKMgr::GetInstance().gaManager.CloseADBuy();
    // The bonus is copied as a number, so the success callback does not depend on the record
    // pointer.
    const int bonus = offer->diamond;
    engine::Ref<deletevideo> self(this);
    AdvertisingManager::Instance().InvalidateInsertAdvertising(
        offer->google_play,
        [self, bonus] {
            // The bonus was added with the order's grant.
            PageManager::Instance().PopPage("NewAchievementsPopPage", Options{std::any(0), std::any(bonus)});
            if (self) self->Close();
            // From here on nothing needs the page, so these steps run even if it is gone. The flag
            // is stored before the events are sent, so a listener that reads it already finds 1.
            LocalDataManager::Instance().SetValue("IsBuyDeleteVideo", 1);
            EventDispatcher::SendEvent(UIEventKeyDef::AchievementsPopPage_ShowDeleteVideoAward, Options{});
            EventDispatcher::SendEvent(UIEventKeyDef::UI_DisplayWeapon_DeleteVideobtn, Options{});
            HudManager::Instance().HideWaitViewFull();
        },
        [self] {
            // Nothing bought: the hidden offer goes away with the wait indicator.
            if (self) self->Close();
        });
}

void deletevideo::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("DimText", DimText);
    fields.Ref("RMBText", RMBText);
    fields.Ref("EnterBtn", EnterBtn);
    fields.Ref("CloseBtn", CloseBtn);
}
