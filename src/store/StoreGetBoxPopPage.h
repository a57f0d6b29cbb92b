#pragma once
// A loot box bought or opened: [goods id, the awards (std::vector<AwardData>), can-buy-more,
// BoxType]. The box drops, the player opens it, then the awards show; a weapon among them opens
// the weapon pop-up.
#include <functional>
#include <utility>
#include <vector>

#include "armory/Box3Dshow.h"
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "engine/core/Routine.h"
#include "store/BoxType.h"
#include "store/StoreResultPopBase.h"

class StoreGetBoxPopPage : public StoreResultPopBase {
public:
    using playbox = std::function<void()>;
    // Run by the 3D box show once its opening has ended; every box pop-up is on it while it lives.
    static inline std::vector<std::pair<const StoreGetBoxPopPage*, playbox>> OnPlayComplete;
    static void InvokePlayComplete();

    StoreGetBoxPopPage();

    void OnAwake() override;
    void Init(const MaybeOptions& options) override;
    void Close() override {}
    void OnPageDestroy() override;

    void PlayBox();
    void BuyBtnClicked();
    void OkBtnClicked();
    engine::Routine GoPoppage(int weaponId, int revId);

    void Serialize(engine::Fields& fields) override;

    int _goodsId = 0;
    bool _isCanBuyMore = false;
    BoxType _boxType = BoxType::PurchaseItem;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    const Wexlo::Props* StorageBox = nullptr;
    std::vector<AwardData> _awardinfoList;
    const Wexlo::Props* _awardInfo = nullptr;  // the last weapon award shown
    bool isgopage = true;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::SceneObject> giftContent;
    engine::Ref<Box3Dshow> boxShow;

private:
    void ShowAwards();
};
