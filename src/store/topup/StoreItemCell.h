#pragma once
// One pack of the top-up store or the holiday gift shop: a gold pack, a diamond pack or an offer
// pack, each a "Recharge" row bought for real money; on the free-video tab the same cell offers a
// rewarded video for gold or gems instead.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Package {
class PackageBase;
}

enum class StoreItemTypeNew { Gold = 0, Dimond = 1, Gift = 2 };

class StoreItemCell : public engine::Behaviour {
public:
    StoreItemCell();

    // [pack row] or [pack row, anything]: the second option shows the holiday title and button.
    void Init(const MaybeOptions& options);
    // Name, first-purchase marker and price text.
    void RefreshUi();
    MaybeOptions Refresh(bool hasCallBack, const MaybeOptions& options);
    // [seconds left] of the time-limited package.
    MaybeOptions timeRemain(bool hasCallBack, const MaybeOptions& options);
    // Turns the cell into a video offer of `amount` gold (scaled by the chapter) or gems.
    void RefashVideo(int32_t amount, bool isGem);

    // --- buttons ---
    void OnClick();   // a gold or diamond pack
    void BuyLibao();  // an offer pack
    void PlayCoinVideo();
    void PlayDimVideo();

    // The count a prop slot shows: a whole number from `min` up to `max` - 1 (equal bounds give it).
    static int DrawCount(int min, int max);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    StoreItemTypeNew _thistype = StoreItemTypeNew::Gold;
    engine::Ref<engine::SceneObject> _Double;  // set in templates with a first-purchase marker

    const Wexlo::Recharge* r = nullptr;
    int id = 0;
    const Wexlo::promotion* promotion = nullptr;
    int weaponid = 0;
    std::map<int, int32_t> canshu;  // prop item id -> count shown
    Package::PackageBase* mPackageManager = nullptr;

    engine::Ref<engine::Text> _Price_Cn, _Reward, Name, DoubleRewardText, WeaponName, CoinText, JewelText;
    engine::Ref<engine::Text> OnlyCoinText, OnlyJewelText, TimeText, _VideoMoneyText;
    engine::Ref<engine::Image> _ShowImage, WeaponIcon, image, _PropIcon;
    engine::Ref<engine::SceneObject> DoubleRewardObj, WeaponObj, Coin, Jewel, GoldIconBox, JewelIconBox;
    engine::Ref<engine::SceneObject> OnlyCoin, OnlyJewel, OnlyGoldIconBox, OnlyJewelIconBox, PropObj;
    engine::Ref<engine::SceneObject> PackageTimeLimitTimeTextObj, NDA_Title, NDA_Btn, CoinObj, VideoObj, VideoObjBG;
    std::vector<engine::Ref<engine::SceneObject>> PropList;
    std::vector<std::string> sprite;  // backgrounds of offers 6, 4 and 2

private:
    void InitOffer();
    // The currency-only offer's layout of diamonds alone, or its mirror of gold alone.
    void OnlyOneCurrency(bool diamonds);
    void Show(bool shown) { gameObject()->SetActive(shown); }

    bool hasOption_ = false;
    bool registered_ = false;
};
