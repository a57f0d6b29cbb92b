#pragma once
// What the two weapon goods cells share: the weapon row, its top-level preview, the purchase count,
// the purchase (several units at once, one count against the limit) and the lease and power lines.
#include <memory>

#include "armory/WeaponData.h"
#include "data/records/WeaponRecords.h"
#include "store/goods/StoreGoodsCell.h"

class StoreWeaponCell : public StoreGoodsCell {
public:
    void RefreshData() override;

    // --- buttons ---
    void BuyBtnClicked() { Buy(); }
    void Buy();
    void ItemClicked();  // the weapon's detail pop-up

    // "UI_SP_BuyGoods" [goods id, count]: this cell's goods are bought.
    MaybeOptions OnBuyWeapon(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;

    const Wexlo::WeaponInfo* _weaponInfo = nullptr;
    // The weapon at its top star and level; none without a grade row or when the grade hides it.
    std::shared_ptr<WeaponData> _maxLvWeaponData;
    int _buyingCount = 0;  // units the next purchase asks for; 0 asks for 1

protected:
    StoreWeaponCell();
    // The top-level preview of this cell's kind.
    virtual std::shared_ptr<WeaponData> MakeMaxLvData() const = 0;
    // The count a buy request from a pop-up asks for (StoreWeaponItem takes it, the other keeps 1).
    virtual void TakeRequestedCount(int count) { (void)count; }
    // The weapon result pop-up after a completed purchase, where the cell shows one.
    virtual bool ShowsResult() const { return true; }
    // "shop019" and the top-level power in the highlight colour.
    std::string MaxFireText() const;
    // "shop038" and the lease in whole days.
    std::string LeaseText() const;
    bool HasLease() const { return _propsRev && _propsRev->lease != 0; }

private:
    void Bought();
};
