#pragma once
// One day cell of a seven-day sign-in: the day's first item (or its bag of up to six), and the four
// looks of a day (signed, claimable now, claimable tomorrow, later).
#include <string>
#include <vector>

#include "data/records/ItemRecords.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Sign7ItemWidget : public engine::Behaviour {
public:
    // Fills the cell from a day's row; `isBag` when items two to six are not all empty.
    void Init(const Wexlo::NewbieSignAward& row, bool isBag);
    // The chapter-scaled count for gold, the raw count otherwise.
    static int GetAwardNum(int id, int raw);

    // --- the four looks ---
    void RefreshUIHaveSigned();
    void RefreshUISignNow();
    void RefreshBtnUISignTomorrow();
    void RefreshBtnUICantSign();

    void Serialize(engine::Fields& fields) override;

    int _id = 0, _revId = 0, _num = 0;  // the first item; gold already scaled
    const Wexlo::Props* _prop = nullptr;
    const Wexlo::PropsRev* _propRev = nullptr;
    bool Isbao = false;
    std::vector<int> itemIds, itemNums;  // the six items of a bag

    engine::Ref<engine::Image> _imgIcon, ImgWeaponIcon, _imgBg;
    engine::Ref<engine::SceneObject> _imgFinish, _kuang;
    engine::Ref<engine::Text> _lbNum, _Name;
    std::string Coin, Dim, CoinAndDim;  // sprite paths of the gold, diamond and bag icons
    engine::Ref<engine::SceneObject> signNow, signTomorrow, extraPic, extraLig, describe;
    std::vector<engine::Ref<engine::Text>> items;      // text slots of a bag's description
    std::vector<engine::Ref<engine::Image>> itemImgs;  // icon slots beside them
    std::string GoldImg, DiamImg;  // sprite paths of a bag's gold and diamond slots
    engine::Ref<engine::SceneObject> WeaponMoneyParent;
    engine::Ref<engine::Text> WeaponMoney;
    engine::Ref<engine::SceneObject> WeaponBG;

private:
    void Show(const engine::Ref<engine::SceneObject>& obj, bool on);
    void Looks(bool now, bool tomorrow, bool pic, bool lig, bool finish, bool kuang);
    void DescribeBag();
};
