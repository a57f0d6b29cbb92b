#pragma once
// Chooses slot 1 or slot 2 for a prop with equip, replace and swap buttons per slot.
#include <string>

#include "armory/PropInfo.h"
#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class EquipPropPopPage : public PopPageBase {
public:
    // [goods record]
    void Init(const MaybeOptions& options) override;
    void Close() override;
    void RefashUI();
    // 0 chooses slot 1, 1 slot 2.
    void ClickItem(int index);
    // Into the chosen slot (also the replace buttons).
    void EquipBtnClick();
    // Swaps the two slots' props, or moves this one to the chosen slot.
    void ChangeBtnClicked();

    EquipPropPopPage();
    void Serialize(engine::Fields& f) override;

    // One slot's widgets (slot 2's carry the suffix 2 in the template).
    struct SlotWidgets {
        engine::Ref<engine::Image> PropIcon;
        engine::Ref<engine::Text> PropCountText, PropNameText;
        engine::Ref<engine::SceneObject> EquipBtn, ChangeBtn, HightLight, Equiped, JiaoHuanbtn;
    };
    SlotWidgets one, two;
    bool IsPrimary = false, IsSecondary = false;  // the slot holds a held prop
    PropInfo propinfo, propinfo2;
    Wexlo::PurchaseItem item;  // the prop to place
    int pos = -1;              // chosen slot index; -1 none
    float count = 0, count2 = 0;
    std::string NoEquipDesc = "NoEquip";

private:
    SlotWidgets& Chosen() { return pos == 1 ? two : one; }
    SlotWidgets& Other() { return pos == 1 ? one : two; }
    // After a granted change: the redraw and the chosen slot's buttons hidden.
    void AfterChange(bool hideEquiped);
};
