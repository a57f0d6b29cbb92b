#pragma once
// The store's daily sale: the mall's daily shelf with the refresh information (when the shelf
// renews itself, and how many refreshes are left today).
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "store/page/StoreListSubPage.h"
#include "ui/widgets/Label.h"

class StoreDailySubPage : public StoreListSubPage {
public:
    StoreDailySubPage();

    // --- refreshes ---
    bool IsCanRefresh() const { return _refreshTimes < _maxrefreshTimes; }
    bool IsFreeRefresh() const { return false; }
    // The notice that no refresh is left today.
    void PopRefreshCountOut();
    // The refresh tips and which of the refresh objects show.
    void RefreshLabels();

    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    int _refreshTimes = 0;      // refreshes made today
    int _maxrefreshTimes = 10;  // refreshes allowed a day
    engine::Ref<Label> autoRefreshTip, refreshCountTip;
    engine::Ref<engine::SceneObject> refreshInfoObj, freeTipObj, priceObj;

protected:
    void BeforeList() override;
    void OnListed() override;
};
