/*
 * Creates the offer packages, passes game events on to them and runs their countdowns. Bus events
 * arrive at the three handlers, which turn each into a push place and hand it to all packages
 * through OnPlace. Init must run before lookups find anything, and its order matters: packages
 * first, then their start, then the purchase grants, and last the orders left pending.
 */
#include "store/PackageManager.h"

#include <algorithm>
#include <cmath>

#include "app/GameRoot.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/Delegate.h"
#include "store/PackageMonetaryFund.h"
#include "store/PackagePushWeapon.h"
#include "store/PackageReLogin.h"
#include "store/PackageTimeLimit.h"
#include "store/PromotionOffer.h"
#include "store/PurchaseRoad.h"
#include "store/topup/CurrencyPack.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace Package {

namespace {

// The callbacks are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
engine::Routine CountDownRoutine(int timeEnd, PackageManager::UpdateCallback actionUpdate,
                                 PackageManager::EndCallback actionEnd) {
    co_await engine::NextFrame();
    while (true) {
        // The clock is cut to whole seconds: an end of 1000 at 998.6 leaves 2. The last update
        // therefore reports 0 before `actionEnd` runs.
        const int left = timeEnd - static_cast<int>(std::trunc(TimeUtil::GetLocalTS()));
        if (actionUpdate) actionUpdate(std::max(left, 0));
        if (left < 1) {
            if (actionEnd) actionEnd();
            co_return;
        }
        co_await engine::WaitSeconds(0.1f);
    }
}

}  // namespace

void PackageManager::Init() {
    mPackages[E_Package::TimeLimit] = std::make_unique<PackageTimeLimit>();
    mPackages[E_Package::ReLogin] = std::make_unique<PackageReLogin>();
    mPackages[E_Package::PushWeapon] = std::make_unique<PackagePushWeapon>();
    auto fund = std::make_unique<PackageMonetaryFund>();
    // Set while the concrete type is still at hand and before the Init loop below, so the fund
    // starts with its ids in place.
    fund->GoldPromotionId = 21;
    fund->DiamondPromotionId = 22;
    fund->StageIdPop = 100112;
    mPackages[E_Package::MonetaryFund] = std::move(fund);
    RegisterEvent();
    // All four exist before any starts: the weapon push package finds the fund in its Init.
    for (auto& [kind, package] : mPackages) package->Init();
    // With every grant set, an order the store handed back at start finds its product.
    PromotionOffer::RegisterGrants();
    CurrencyPack::RegisterGrants();
    PurchaseRoad::Instance().GrantPendingAtStart();
}

void PackageManager::RegisterEvent() {
    const std::pair<const std::string&, EventDispatcher::OnEvent> places[] = {
        {UIEventKeyDef::UI_Page_Open, engine::Handler::Of(this, &PackageManager::OnPageShow)},
        {UIEventKeyDef::Data_Game_Success, engine::Handler::Of(this, &PackageManager::OnGameSuc)},
        {UIEventKeyDef::Data_Game_Fail, engine::Handler::Of(this, &PackageManager::OnGameFail)},
    };
    // Registered once however often this runs, so a place never reaches a package twice.
    for (const auto& [name, handler] : places) {
        EventDispatcher::UnRegEvent(name, handler);
        EventDispatcher::RegEvent(name, handler);
    }
}

// --- lookups ---

PackageBase* PackageManager::GetPackage(E_Package kind) const {
    // Uses find because indexing the map would insert an empty package for an unknown kind, and
    // OnPlace would then call through null.
    auto it = mPackages.find(kind);
    return it == mPackages.end() ? nullptr : it->second.get();
}

PackageBase* PackageManager::GetPackage(int promotionId) const {
    // Packages without an offer row are skipped, so an unknown id ends in null rather than a
    // crash.
    for (const auto& [kind, package] : mPackages)
        if (package->Config_Promotion && package->Config_Promotion->id == promotionId) return package.get();
    return nullptr;
}

// --- countdowns ---

engine::RoutineHandle PackageManager::CountDown(int timeEnd, float /*interval*/, UpdateCallback actionUpdate,
                                                EndCallback actionEnd) {
    GameRoot* root = GameRoot::Instance();
    // Without an app root the handle is empty and neither callback will ever run.
    if (!root) return {};
    return root->StartCoroutine(CountDownRoutine(timeEnd, std::move(actionUpdate), std::move(actionEnd)));
}

void PackageManager::StopCountDown(const engine::RoutineHandle& handle) {
    if (GameRoot* root = GameRoot::Instance()) root->StopCoroutine(handle);
}

// --- push places ---

void PackageManager::OnPlace(E_PushPlace place, const MaybeOptions& options) {
    for (auto& [kind, package] : mPackages) package->OnPlace(place, options);
}

MaybeOptions PackageManager::OnPageShow(bool, const MaybeOptions& options) {
    OnPlace(E_PushPlace::Page, options);
    return std::nullopt;
}

MaybeOptions PackageManager::OnGameSuc(bool, const MaybeOptions& options) {
    OnPlace(E_PushPlace::GameWin, options);
    return std::nullopt;
}

MaybeOptions PackageManager::OnGameFail(bool, const MaybeOptions& options) {
    OnPlace(E_PushPlace::GameFail, options);
    return std::nullopt;
}

}  // namespace Package
