#pragma once
// Sells one prop in batches: a row per batch offer of the goods, the held count, and a count
// selector with its running total and buy button.
#include <memory>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/UserRoleInfo.h"
#include "ui/navigation/PopPageBase.h"

class BagBuyPopPage : public PopPageBase {
public:
    // [goods record]
    void Init(const MaybeOptions& options) override;
    void Close() override;
    void RefreshUi();

    // --- the count selector (1 to 99) ---
    void OnClickMinus();
    void OnClickPlus();
    // Holding a button does not repeat the step.
    void OnMinusPress() {}
    void OnPlusPress() {}
    void OnBuyBtnClick(int count);
    // Restyles the background pieces; nothing calls it.
    void RefreshImage();

    BagBuyPopPage();
    void Serialize(engine::Fields& f) override;

    Wexlo::PurchaseItem item, prop;
    int _buyingCount = 1;
    std::shared_ptr<UserRoleInfo> uri;
    int a = 0;  // calls of RefreshImage

    // --- set on the template ---
    engine::Ref<engine::Text> Moneytext, takenumber, HaveCountText;
    engine::Ref<engine::Image> Plus, Minus, BG, Low, MineImage, PlusImage;
    std::shared_ptr<engine::Material> BlackOrWhite, None;
    std::shared_ptr<engine::Sprite> bg, low, minesprite, plussprite;
    std::vector<engine::Ref<engine::Image>> PropIcon;
    engine::TemplatePtr obj;  // one price row
    engine::Ref<engine::SceneObject> objPrent;

private:
    int Selected() const;
    void ShowTotal(int count);
    void ShowHeld();
};
