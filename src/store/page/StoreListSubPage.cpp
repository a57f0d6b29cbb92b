/*
 * Fetches one shelf and turns each reply entry into a cell, with hooks for subclasses before the
 * request and on its reply. Subclasses decide when Reload runs, either through ReloadWhenDue or by
 * a step of their own. The removal event takes out single cells between reloads.
 */
#include "store/page/StoreListSubPage.h"

#include <any>
#include <array>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "store/StoreManager.h"

StoreListSubPage::StoreListSubPage(SubStoreType shelf, std::string removalEvent)
    : _shelf(shelf), _removal(std::move(removalEvent), engine::Handler::Of(this, &StoreListSubPage::OnRemoveGoods)) {}

void StoreListSubPage::Reload() {
    _cells.Clear();
    BeforeList();
    StoreManager::Instance().ReqShopGoodsList(
        static_cast<int>(GetStoreType()), static_cast<int>(_shelf),
        [this](const std::vector<std::array<int, 2>>& list) {
            OnListed();
            // Once the cells are added, the column count is rounded up for the two rows: 5 cells
            // need (5 + 1) / 2 = 3 columns.
            for (const auto& [goodsId, bought] : list)
                _cells.Add(goodsId, Options{std::any(goodsId), std::any(bought)});
            // The cells stand in two rows.
            _cells.FitColumns((_cells.size() + 1) / 2);
            engine::Trace::Line("popup", "store shelf " + std::to_string(static_cast<int>(_shelf)) + ": " +
                                             std::to_string(_cells.size()) + " goods");
        },
        [](int) {});
}

void StoreListSubPage::ReloadWhenDue() {
    if (_isDirty) {
        _isDirty = false;
        Reload();
    }
    // A marked reload does not restart this count, so a timed one may follow it sooner than a full
    // period.
    _passTime += engine::Time::deltaTime();
    if (_passTime > autoRefreshTime) {
        _passTime = 0;
        Reload();
    }
}

MaybeOptions StoreListSubPage::OnRemoveGoods(bool, const MaybeOptions& options) {
    const int* goodsId = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (goodsId) _cells.RemoveLast(*goodsId);
    return std::nullopt;
}

void StoreListSubPage::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    _cells.Serialize(fields);
}
