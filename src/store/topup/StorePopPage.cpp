/*
 * Builds gold and diamond cells under two containers and then applies the tab asked for, borrowing
 * the table reading, cell making, reward options and lose-page test from StorePageLS. Init does
 * the setup; after that, bus events switch the tab or pass a granted pack on to the reward pop-up.
 * The events bear the store page's names, so the same senders reach either screen while it is
 * enabled.
 */
#include "store/topup/StorePopPage.h"

#include <any>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/topup/StorePageLS.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_StorePopPage = engine::ComponentRegistry::Register<StorePopPage>("StorePopPage");
}  // namespace

StorePopPage::StorePopPage() {
    RegisterMethod("Show", [this](const std::any& arg) {
        if (const auto* tab = std::any_cast<int>(&arg)) Show(*tab);
    });
    RegisterMethod("Close", [this] { Close(); });
}

// Rows of type 3, the offers, get no cell here. An unset container or template needs no check, as
// MakeCell then returns null. A first option that is not an int leaves tab 1.
void StorePopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _Recharge = StorePageLS::AllRows();
    for (const Wexlo::Recharge* row : _Recharge) {
        if (row->type == 1) StorePageLS::MakeCell(_goldcell, COIN.get(), row);
        else if (row->type == 2) StorePageLS::MakeCell(_dimondcell, Domin.get(), row);
    }
    int tab = 1;
    if (options && !options->empty())
        if (const auto* t = std::any_cast<int>(&options->front())) tab = *t;
    Show(tab);
}

// COIN is switched off for each number, and only tab 1 turns Domin on.
void StorePopPage::Show(int tab) {
    if (COIN) COIN->SetActive(false);
    if (Domin) Domin->SetActive(tab == 1);
    engine::Trace::Line("popup", "StorePageLS pop-up shows tab " + std::to_string(tab));
}

void StorePopPage::Close() {
    if (StorePageLS::InsideLosePage(*this)) return gameObject()->SetActive(false);
    PopPageBase::Close();
}

// --- bus handlers ---

MaybeOptions StorePopPage::OnPlayJewel(bool, const MaybeOptions&) {
    Show(1);
    return std::nullopt;
}

MaybeOptions StorePopPage::OnPlayCoin(bool, const MaybeOptions&) {
    Show(0);
    return std::nullopt;
}

MaybeOptions StorePopPage::OnOpenPopPage(bool, const MaybeOptions& options) {
    // RewardOptions gives nothing for an event without options, and then no pop-up opens.
    if (auto reward = StorePageLS::RewardOptions(options)) PageManager::Instance().PopPage("NewAchievementsPopPage", *reward);
    return std::nullopt;
}

// --- engine callbacks ---

void StorePopPage::OnEnable() {
    // Kept in step with OnDisable, which removes the same three pairs.
    EventDispatcher::RegEvent(StorePageLS::kPlayJewel, engine::Handler::Of(this, &StorePopPage::OnPlayJewel));
    EventDispatcher::RegEvent(StorePageLS::kPlayCoin, engine::Handler::Of(this, &StorePopPage::OnPlayCoin));
    EventDispatcher::RegEvent(StorePageLS::kOpenPopPage, engine::Handler::Of(this, &StorePopPage::OnOpenPopPage));
}

void StorePopPage::OnDisable() {
    EventDispatcher::UnRegEvent(StorePageLS::kPlayJewel, engine::Handler::Of(this, &StorePopPage::OnPlayJewel));
    EventDispatcher::UnRegEvent(StorePageLS::kPlayCoin, engine::Handler::Of(this, &StorePopPage::OnPlayCoin));
    EventDispatcher::UnRegEvent(StorePageLS::kOpenPopPage, engine::Handler::Of(this, &StorePopPage::OnOpenPopPage));
}

void StorePopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("COIN", COIN), fields.Ref("Domin", Domin);
    StorePageLS::TemplateField(fields, "_goldcell", _goldcell);
    StorePageLS::TemplateField(fields, "_dimondcell", _dimondcell);
}
