#pragma once
// A weapon goods in detail: its attributes as sold and at their top level, its price, and a slider
// for how many units to buy; the buy button hands the count to the goods' cell. Options: [goods id].
#include <memory>
#include <string>
#include <vector>

#include "armory/WeaponData.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class PropColorBgWidget;

class StoreWeaponDetailPopPage : public PopPageBase {
public:
    enum class Attr { Fire = 0, Damage, AP, Crit, FireRate, Clip, Reload, Precision, Recoil, Range };
    static constexpr int UnlimitedMaxCount = 50;

    StoreWeaponDetailPopPage();

    void Init(const MaybeOptions& options) override;

    // --- attributes ---
    // The attribute's value; 0 outside 0 to 9.
    static double GetAttrDataWithIndex(const WeaponData& data, int attr);
    // Whole numbers rounded up, percentages and one-decimal values as the attribute is shown; "0"
    // outside 0 to 9.
    static std::string DataShowFormat(double value, int attr);

    // --- buttons ---
    void BuyBtnClicked();
    void CloseBtnClicked() { PopPageBase::Close(); }
    void OnSliderValueChanged();
    void GoogleComment();  // the rating offer: opens the game's store page

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> icon;
    engine::Ref<Label> label_name, desc, price;
    engine::Ref<PropColorBgWidget> propColorBg;
    engine::Ref<engine::Image> share, Comment;
    engine::Ref<engine::SceneObject> btn;
    std::vector<engine::Ref<Label>> selectedAttrLabels, selectedAttrMaxLabels;  // by Attr
    engine::Ref<engine::Text> BuyCountText, MaxCountText;
    engine::Ref<engine::Slider> _slider;

    int _goodsId = 0;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    const Wexlo::Props* _props = nullptr;
    const Wexlo::PropsRev* _propsRev = nullptr;
    const Wexlo::WeaponInfo* _weaponInfo = nullptr;
    std::shared_ptr<WeaponData> _weaponCurData;  // as the goods grant it
    std::shared_ptr<WeaponData> _weaponMaxData;  // at the top star and level
    int BuyCount = 0;

private:
    void RefreshData();
    void RefreshUI();
    void DrawMaxCount();
    bool listening_ = false;
};
