/*
 * Shows a fixed notice in place of a purchase and closes the page.
 */
#include "store/BuyFreeVip.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/popups/HudManager.h"

namespace {
// Registered during static initialisation, so the component is known by name before any page asks
// for it.
const bool registered_BuyFreeVip = engine::ComponentRegistry::Register<BuyFreeVip>("BuyFreeVip");
}  // namespace

BuyFreeVip::BuyFreeVip() {
    RegisterMethod("Buy", [this] { Buy(); });
}

void BuyFreeVip::Buy() {
    PopVipNotice();
    Close();
}

void BuyFreeVip::PopVipNotice() {
    HudManager::Instance().PopOneBtnNotice(
        {Wexlo::Localization::GetText("promname24"), Wexlo::Localization::GetText("Equip014")});
}
