/*
 * Offers the fund in a pop-up and leads to the store's fund tab, by a scene change from battle or
 * by a page change elsewhere. The first press of its close button opens MonetaryFundDefinePopPage
 * instead of closing; that page's exit comes back as the FundFirstExit event, heard only while
 * this pop-up is enabled. Destroying the page clears the package's pop flag.
 */
#include "store/fund/PackageMonetaryFundPopPage.h"

#include "battle/interface/PVEUIManager.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataKey.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_PackageMonetaryFundPopPage =
    engine::ComponentRegistry::Register<PackageMonetaryFundPopPage>("PackageMonetaryFundPopPage");
constexpr int kFundTab_PackageMonetaryFundPopPage = 5;
}  // namespace

PackageMonetaryFundPopPage::PackageMonetaryFundPopPage() {
    RegisterMethod("GoAward", [this] { GoAward(); });
    RegisterMethod("BtnClose", [this] { BtnClose(); });
}

void PackageMonetaryFundPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
}

void PackageMonetaryFundPopPage::GoAward() {
    auto& pages = PageManager::Instance();
    // An existing PVEUIManager is the sign of being in battle.
    if (PVEUIManager::Instance()) {
        // The scene change clears the pop-ups, this one with them.
        engine::Trace::Line("popup", "fund reward asked from battle: to the lobby's store, fund tab");
        // Carries the same tab and flag as the page change below, with the page name in front
        // because here the scene receives the options.
        pages.GoScene("UIScene",
                      Options{std::string("StorePageLS"), kFundTab_PackageMonetaryFundPopPage, true});
        return;
    }
    engine::Trace::Line("popup", "fund reward asked: the store's fund tab");
    pages.GoPage("StorePageLS", Options{kFundTab_PackageMonetaryFundPopPage, true});
    Close();
}

void PackageMonetaryFundPopPage::BtnClose() {
    // A missing setting reads as 0, which means the question has not been asked yet.
    if (engine::Settings::GetInt(LocalDataKey::FundFirstClose, 0) != 0) {
        Close();
        return;
    }
    PageManager::Instance().PopPage("MonetaryFundDefinePopPage", std::nullopt);
    // Stored once the question opens, not when it is answered: after choosing continue, the next
    // press closes the pop-up without asking again.
    engine::Settings::SetInt(LocalDataKey::FundFirstClose, 1);
}

// Has the shape of an event handler; the arguments are not needed and there is nothing to answer.
MaybeOptions PackageMonetaryFundPopPage::ClosePage(bool /*hasCallBack*/, const MaybeOptions& /*options*/) {
    Close();
    return std::nullopt;
}

void PackageMonetaryFundPopPage::OnEnable() {
    PopPageBase::OnEnable();
    EventDispatcher::RegEvent(UIEventKeyDef::FundFirstExit,
                              engine::Handler::Of(this, &PackageMonetaryFundPopPage::ClosePage));
}

void PackageMonetaryFundPopPage::OnDisable() {
    // Built from the same object and method as in OnEnable, so that it names the registration made
    // there.
    EventDispatcher::UnRegEvent(UIEventKeyDef::FundFirstExit,
                                engine::Handler::Of(this, &PackageMonetaryFundPopPage::ClosePage));
    PopPageBase::OnDisable();
}

void PackageMonetaryFundPopPage::OnPageDestroy() {
    PopPageBase::OnPageDestroy();
    // Cleared on destruction and not in a button handler, so it does not depend on which button
    // ended the page.
    if (fund && fund->IsPopFund()) fund->IsPopFund(false);
}
