#pragma once
// What a lottery draw gave: [CardType, BuyType, the awards (std::vector<AwardData>)]. One weapon
// is shown large; anything else as a list of award widgets. Buy again sends the card's buy event.
#include <vector>

#include "armory/StarLvWidget.h"
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "store/StoreResultPopBase.h"
#include "ui/widgets/Label.h"

class StoreGetAwardPopPage : public StoreResultPopBase {
public:
    StoreGetAwardPopPage();

    void Init(const MaybeOptions& options) override;
    void Start() override { PlayGotAwardMusic(); }
    // The back key leaves the result open: only its buttons close it.
    void Close() override {}

    void BuyBtnClicked();
    void OkBtnClicked();
    static std::string GetTitle(CardType cardType, BuyType buyType);
    // Exactly one award, and it is a weapon.
    static bool IsWeaponAward(const std::vector<AwardData>& awards);
    // Hands the weapons among several awards to the got-weapon queue.
    void ShowSpecialWeapons();
    void PlayGotAwardMusic();

    void Serialize(engine::Fields& fields) override;

    CardType _cardType = CardType::None;
    BuyType _buyType = BuyType::None;
    std::vector<AwardData> _awardList;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    bool _isWeapon = false;
    const Wexlo::Props* _awardInfo = nullptr;
    const Wexlo::PropsRev* _awardRev = nullptr;

    engine::Ref<engine::Text> title;
    engine::Ref<Label> buyTip, weaponType, weaponName;
    engine::Ref<engine::SceneObject> normalAwardObj, weaponAwardObj;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<StarLvWidget> starLvWidget;

protected:
    // The lottery card buys its draws at the list price.
    int64_t ChargedPrice(const Wexlo::PurchaseItem& goods) const override { return goods.price; }

private:
    void Draw();
};
