#pragma once
// What the store's list sub-pages share (boxes, gifts, daily sale): one shelf of the mall fetched
// from the shop list, a cell per goods in two rows, and the removal of a goods' cell on the
// sub-page's removal event while it is enabled.
#include <string>

#include "core/Options.h"
#include "store/page/BusListener.h"
#include "store/page/StoreGoodsCells.h"
#include "store/page/StoreShelf.h"
#include "ui/widgets/WidgetBase.h"

class StoreListSubPage : public WidgetBase {
public:
    StoreListSubPage(SubStoreType shelf, std::string removalEvent);

    // Destroys every cell, then lists the shelf again: a cell per [goods id, bought count], in
    // reply order. A failed request leaves the list empty.
    void Reload();
    // [goods id]: the last cell of these goods goes; the content keeps its width.
    MaybeOptions OnRemoveGoods(bool, const MaybeOptions& options);

    StoreType GetStoreType() const { return StoreType::Mall; }
    SubStoreType GetSubStoreType() const { return _shelf; }
    const StoreGoodsCells& cells() const { return _cells; }
    StoreGoodsCells& cells() { return _cells; }

    void OnEnable() override { _removal.Attach(); }
    void OnDisable() override { _removal.Detach(); }
    void OnDestroy() override { _removal.Detach(); }
    void Serialize(engine::Fields& fields) override;

protected:
    // The box and gift shelves' end-of-frame step: a reload when marked, and again once the
    // auto-refresh period has passed.
    void ReloadWhenDue();

    float autoRefreshTime = 60;  // seconds of game time between reloads (box and gift shelves)
    float _passTime = 0;         // game seconds since the last timed reload

    // Before the request is sent, and when its reply arrives (before the cells are made).
    virtual void BeforeList() {}
    virtual void OnListed() {}

private:
    SubStoreType _shelf;
    StoreGoodsCells _cells;
    BusListener _removal;  // the removal event, while enabled
};
