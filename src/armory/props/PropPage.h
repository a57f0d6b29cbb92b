#pragma once
// The battle props: the aide shelf of the store as a list, the selected prop with its model, price
// and held count, buying it, and putting it into or out of the two item slots a mission carries.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "armory/Player3DShow.h"
#include "armory/PropInfo.h"
#include "armory/props/ItemWeight.h"
#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/UserRoleInfo.h"
#include "ui/navigation/PageBase.h"
#include "ui/widgets/selection/SlidingBox.h"

class PropPage : public PageBase {
public:
    static constexpr int FirstGoodsId = 200001;  // shown on the very first opening
    static inline const std::string PropIDKey = "PropID";                // goods shown when left
    static inline const std::string PropageSelectKey = "propageSelect";  // goods highlighted on opening

    // --- life cycle ---
    // Options are not used.
    void Init(const MaybeOptions& options) override;
    void OnExit() override;
    void OnPageDestroy() override;

    // --- buttons ---
    void PopBuyProp();
    void OnBuyBtnClick();
    void EquipedBtnClick();
    void DeleteBtnClicked();
    // Slot 0 replaces the prop of slot 1, any other value that of slot 2, after a confirmation.
    void ChangeBtnclick(int slot);
    void PopEquipPage();
    void PopReplacePage();
    void ShopPage();
    void ShopJewelPage();
    void OnMinusPress();
    void OnPlusPress();
    // The count to buy stays 1: these do nothing.
    void OnClickMinus() {}
    void OnClickPlus() {}
    void ShowBuyBtn() {}
    void OnValueChange() {}
    void OnUpBtn() {}
    void OnDownBtn() {}

    // --- the bus and money ---
    MaybeOptions OnItemClick(bool, const MaybeOptions& options);
    MaybeOptions BuyItemChangeInfo(bool, const MaybeOptions&);
    MaybeOptions EquipItemChangeInfo(bool, const MaybeOptions&);
    MaybeOptions EquipPopPage_ClickItem(bool, const MaybeOptions&);
    void OnUserMoneyChange(int64_t gold, int64_t diamonds);

    // --- filling ---
    // The goods list's reply: one cell per unlimited goods by `order`, once per page object.
    void BuildList(const std::vector<std::array<int, 2>>& goods);
    // Shows goods g: price, pictures, texts, model, buttons and the bottom bar; nothing without
    // a goods record.
    void RefreshUi(int g);
    void RefreshTexts();
    void RefreshButtons(int g);

    PropPage();
    void Serialize(engine::Fields& f) override;

    // --- page state ---
    Wexlo::PurchaseItem _purchaseItem;
    int _itemId = 0;       // prop id of the shown goods when held
    int _buyingCount = 1;  // stays 1
    int PropId = 0;        // goods of the last selection
    PropInfo _propindo;    // cache entry of the shown goods when held
    std::shared_ptr<UserRoleInfo> uri;
    bool isShow = false;  // a counted purchase was made: ItemNum is no longer rewritten
    bool Click = false;
    int lastselect = 0;   // "PropID" as read on opening
    int LastSelect = 0;   // "propageSelect" as read on opening
    std::vector<Wexlo::PurchaseItem> pitem, pcitem;
    std::vector<engine::Ref<ItemWeight>> iw;

    // --- set on the template ---
    engine::Ref<engine::Text> price2, Itemname, ItemNum, Function, number, MoneyText;
    engine::Ref<engine::Image> itemShow, PropImage, NewIcon, PlusImage, MinuImage, PropMoneyIcon;
    engine::Ref<SlidingBox> _sbox;
    engine::TemplatePtr ItemWeightPrefab;  // the list's cell
    engine::Ref<engine::RectTransform> Cell;  // reference cell whose width sizes the content
    engine::Ref<engine::ScrollRect> sc;
    engine::Ref<Player3DShow> Prop3D;
    engine::Ref<engine::SceneObject> EquipEdBtn, Equipbtn, DeleteBtn, ShowLanWei, BuyBtn;
    engine::Ref<engine::Image> EquipEdPropOneIcon, EquipEdPropTwoIcon;
    engine::Ref<engine::Text> EquipEdProppOneText, EquipEdProppTwoText;
    std::vector<engine::Ref<engine::Image>> images;  // bottom bar icons of slot 1 and 2
    std::vector<engine::Ref<engine::Text>> PropNum;  // their counts
    engine::Ref<engine::ParticleSystem> Gold, Jewel;
    std::vector<std::shared_ptr<engine::Sprite>> CoinOrJewel;  // gold, gems

private:
    using Handler = MaybeOptions (PropPage::*)(bool, const MaybeOptions&);
    static const std::vector<std::pair<const std::string*, Handler>>& PageEvents();
    void RegisterEvents();
    void UnregisterEvents();
    engine::SceneObject* ListContent() const;
    // The shown goods again and "UI_RefreshProp" with it: what every granted slot change does.
    void Reshow();
    void PutIntoFreeSlot();
    void OnPurchasedOne(const Wexlo::PurchaseItem& goods);
    void TraceHighlight() const;
    bool registered_ = false;
};
