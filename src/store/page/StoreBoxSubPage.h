#pragma once
// The store's loot boxes: the mall's loot boxes shelf, listed again every auto-refresh period while shown.
#include "store/page/StoreListSubPage.h"

class StoreBoxSubPage : public StoreListSubPage {
public:
    StoreBoxSubPage();

    void LateUpdate() override { ReloadWhenDue(); }
    void Serialize(engine::Fields& fields) override;
};
