#pragma once
// One cell of the prop page's list: the goods' picture, the held count, a mark while the prop sits
// in a slot and the selection frame, which follows "UI_RefreshProp".
#include <functional>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

// A cell's click routine, given the cell's index.
using ItemWeightClick = std::function<void(int)>;

class ItemWeight : public WidgetBase {
public:
    // --- filling ---
    // [goods id, position]: the cell's data and selection, and its "UI_RefreshProp" handler.
    void Init(const MaybeOptions& options) override;
    // "UI_RefreshProp" with [goods id] (that goods is selected) or no options (none is).
    MaybeOptions RefreshUI(bool, const MaybeOptions& options);
    void RefreshData();
    void RefreshSelect();
    // Keeps the index and routine for a click; `attach` is not used.
    void InitId(int idx, ItemWeightClick routine, bool attach);

    // --- input ---
    // The cell's button: the routine, "UI_Item_Click" with [goods id, position], the click sound.
    void ThisClick();

    ItemWeight();
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    int _goodsId = 0;
    int id = 0;  // position in the list, from 0
    Wexlo::PurchaseItem _purchaseItem;
    engine::Ref<Label> itemName;  // the cell's own label
    ItemWeightClick _delegate;
    int _idx = 0;
    int selectID = 0;  // goods selected in the list; 0 none

    // --- set on the template ---
    engine::Ref<engine::Image> PropIcon;
    engine::Ref<engine::SceneObject> Select, IsEquipText;
    engine::Ref<engine::Text> EquipTextNum;

private:
    bool registered_ = false;
};
