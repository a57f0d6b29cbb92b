#pragma once
// The store's gift packs: the mall's gift packs shelf, listed again every auto-refresh period while shown.
#include "store/page/StoreListSubPage.h"

class StoreGiftSubPage : public StoreListSubPage {
public:
    StoreGiftSubPage();

    void LateUpdate() override { ReloadWhenDue(); }
    void Serialize(engine::Fields& fields) override;
};
