#include "store/BuyFreeVip.h"

#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<BuyFreeVip>("BuyFreeVip");
}  // namespace

BuyFreeVip::BuyFreeVip() {
    RegisterMethod("Buy", [this] { Buy(); });
}

void BuyFreeVip::Buy() {
    PopVipNotice();
    Close();
}

void BuyFreeVip::PopVipNotice() {
    SimplePopPage::Options notice;
    notice.style = SimplePopPage::Style::OneBtn;
    notice.content = Wexlo::Localization::GetText("promname24");
    notice.tipMBtn = Wexlo::Localization::GetText("Equip014");
    HudManager::Instance().PopSimplePopView(notice);
}
