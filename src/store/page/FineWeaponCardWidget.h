#pragma once
// One lottery card of the fine-weapon sub-page: the gold card (Small) or the diamond card (any
// other type). It sells one or ten draws, offers the timed free single draw, plays the draw movie
// after a purchase and then shows what was drawn.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "progression/awards/AwardData.h"
#include "store/BuyType.h"
#include "store/CardType.h"
#include "store/FreeBuyData.h"
#include "store/page/BusListener.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TimeCountDown.h"
#include "ui/widgets/WidgetBase.h"

class FineWeaponCardWidget : public WidgetBase {
public:
    static inline const std::string OneDrawMovie = "oneGot.mp4";
    static inline const std::string TenDrawMovie = "tenGot.mp4";

    FineWeaponCardWidget();

    // --- buttons ---
    void BuyOneBtnClicked();
    void BuyTenBtnClicked();
    // The weapons the card's lottery may give.
    void DescBtnClicked();

    // --- buying ---
    // A free single draw goes at once; anything else needs the money, or the lack-money prompt shows.
    void Buy(BuyType type);
    bool IsFreeBuy(BuyType buyType) const { return buyType == BuyType::One && _freeBuyData.isFree; }
    // "(100 - ceil(times x 100))%".
    static std::string GetSaleDesc(float times);
    static int SalePercent(float times);  // 100 - ceil(times x 100)
    // "UI_SP_FineWeapon_Buy_OneOrTen" [CardType, BuyType]: buy again, when it is this card's type.
    MaybeOptions OnBuyAgain(bool, const MaybeOptions& options);

    // --- drawing ---
    void ReLoadData();
    void RefreshUI();
    bool IsGoldCard() const { return cardType == CardType::Small; }

    void OnEnable() override { _buyAgain.Attach(); }
    void OnDisable() override { _buyAgain.Detach(); }
    void OnDestroy() override { _buyAgain.Detach(); }
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    CardType cardType = CardType::Small;
    BuyType _buyType = BuyType::None;  // the last buy button pressed
    const Wexlo::PurchaseItem* _buyOne = nullptr;
    const Wexlo::PurchaseItem* _buyTen = nullptr;
    FreeBuyData _freeBuyData;
    int _MiddleBuyOneShowTimes = 10;  // the count on the diamond card's tip

    engine::Ref<engine::SceneObject> priceBuyOneObj, timeObj, blackMask;
    engine::Ref<Label> priceBuyOne, priceBuyTen, tipBuyOne, saleLabel;
    engine::Ref<engine::Image> redIcon;
    engine::Ref<TimeCountDown> timeCount;

private:
    void Purchase(const Wexlo::PurchaseItem& goods, bool isFree, BuyType type);
    // The movie, then the awards; `type` is what was bought.
    engine::Routine ShowDraw(BuyType type, int goodsId, std::vector<AwardData> awards);
    std::string Tip() const;

    BusListener _buyAgain;  // "UI_SP_FineWeapon_Buy_OneOrTen", while enabled
};
