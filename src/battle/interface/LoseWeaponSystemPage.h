#pragma once
// The weapon offer after a defeat (and the one-time offer's detail view): one stronger weapon at a
// discount in the 3D viewer with its property bars, chapter and prices, bought for diamonds or gold
// through the store; a download prompt stands in for the viewer while the model is not here.
#include <cstdint>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class Player3DShow;
class WeaponSystemPro;
namespace Wexlo {
class PurchaseItem;
class WeaponInfo;
}

class LoseWeaponSystemPage : public PopPageBase {
public:
    LoseWeaponSystemPage();

    // --- life cycle ---
    void OnAwake() override;
    // Options: [weapon, price factor (float, 1 = no discount), opened from the lose page (bool)].
    void Init(const MaybeOptions& options) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPageDestroy() override;
    // The first frame: bars, viewer or download prompt, names, badges, discount and prices.
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    // --- the viewer ---
    void isShowDownload();
    void EnterDownloadBtnClick();

    // --- buttons ---
    // `clickType` is the price type the button pays in: 1 gold, 2 diamonds.
    void BuyClick(int clickType);
    void SucCloseClick();
    void FitBtnClick();
    void ClosePage();

    // --- bus handlers ---
    MaybeOptions BackBtnClick(bool, const MaybeOptions&);
    MaybeOptions CloseEvent(bool, const MaybeOptions&);
    MaybeOptions DownloadEvent(bool, const MaybeOptions&);

    // --- set on the template ---
    engine::Ref<engine::Text> WeaponName, WeaponCellName, WeaponCellChapter;
    engine::Ref<engine::SceneObject> Snipe, ShotGun;
    engine::Ref<Player3DShow> player3DShow;
    engine::Ref<engine::Button> GoldBuyBtn, JewelBuyBtn, BothGoldBuyBtn, BothJewelBuyBtn;
    engine::Ref<engine::SceneObject> DisIcon, WeaponCellDisIcon;
    engine::Ref<engine::Text> DisText, WeaponCellDisText;
    engine::Ref<engine::Text> JewelLastPrice, JewelPrice;
    engine::Ref<engine::Text> GoldLastPrice, BothGoldLastPrice, BothJewelLastPrice, GoldPrice, BothJewelPrice,
        BothGoldPrice;  // the template's own
    engine::Ref<WeaponSystemPro> _weaponpro;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;

    // --- state ---
    const Wexlo::WeaponInfo* weaponInfo = nullptr;
    float Dis = 1;
    bool isLose = false;
    const Wexlo::PurchaseItem* PI = nullptr;
    bool isEnterDownload = false;
    int32_t _buyingCount = 0;  // bought per purchase; 0 counts as 1
    engine::Ref<engine::CanvasGroup> cg;

private:
    void ShowTopBar();
    int64_t FullPrice(int type) const;
};
