#pragma once
// The win page's parting offer: one weapon the player does not own, once, for diamonds at a reduced
// price, with the weapon turning in the viewer (its model downloaded on demand). Closing asks a
// second time before the offer is given up. Opened with [const Wexlo::WeaponInfo*, float price
// factor, bool isWin].
#include <cstdint>

#include "armory/Player3DShow.h"
#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "store/Currency.h"
#include "ui/navigation/PopPageBase.h"

class OneTimeDiscount : public PopPageBase {
public:
    OneTimeDiscount();

    // --- opening ---
    void Init(const MaybeOptions& options) override;
    // The viewer when the model is there, asked for or on its way; else the download offer.
    void isShowDownload();

    // --- the prices, on their own ---
    // What is charged, and so what the label reads: factor x price to the nearest whole number,
    // halves to even (a label cut to the whole number read 167 where 168 was taken).
    static int64_t ChargedPrice(float factor, int64_t price);
    // (1 - factor) x 100 and "%".
    static std::string DiscountText(float factor);

    // --- buttons ---
    // Buys the weapon at the reduced price in the currency `clickType` (2 diamonds).
    void BuyClick(int clickType);
    void DetailClick();
    void CloseBtnClick();
    void TwiceTipClose();
    void TwiceTipEnter();
    void EnterDownloadBtnClick();
    void SucCloseClick();
    void FitBtnClick();
    // The win page's back key: closes a tenth of a second later.
    void OnKeyBack();

    // --- engine callbacks and bus handlers ---
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;
    MaybeOptions OnWeaponSystemBack(bool hasCallBack, const MaybeOptions& options);

    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    float DisNum = 1;  // the fraction of the price the player pays
    bool isWin = false;
    const Wexlo::PurchaseItem* PI = nullptr;  // the weapon's goods
    int buyingCount = 0;                      // 1 when 0
    bool isEnterDownload = false;

    engine::Ref<engine::SceneObject> img_bg;     // the main panel
    engine::Ref<engine::SceneObject> ClosePage;  // the second ask
    engine::Ref<engine::Text> Dis;
    engine::Ref<engine::Text> BtnDis;
    engine::Ref<engine::SceneObject> DisIcon;
    engine::Ref<engine::Text> WeaponName;
    engine::Ref<engine::Button> JewelBuyBtn;
    engine::Ref<engine::Text> JewelLastPrice;
    engine::Ref<engine::Text> JewelPrice;
    engine::Ref<::Player3DShow> player3DShow;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> Detail;

private:
    int64_t FullPrice(int type) const;
    void LeaveForArmory();
};
