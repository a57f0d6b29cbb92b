#pragma once
// The sub-weapon swap list: one cell per owned skill item, the secondary weapon marked; a pick moves
// the mark. Cells talk to the list through the bus only.
#include <memory>
#include <vector>

#include "armory/StorageManager.h"
#include "armory/SubWeaponInBag.h"
#include "armory/WeaponSkillData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidgetBase.h"

class SubWeaponWidgetScrollRect : public WidgetBase {
public:
    static inline const std::string CellPath = "prefabs/UI/NewWidget/SubWeapon";

    // Rebuilds every cell from the inventory's skill items (the options are ignored).
    void Init(const MaybeOptions& options) override;
    // "UI_CWE_SubWeaponSelected" [cell]: the previous mark goes, the picked cell is remembered.
    MaybeOptions OnSubWeaponSelected(bool hasCallBack, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<SubWeaponInBag> _swib;  // the marked cell; none when no item is the secondary weapon
    engine::Ref<engine::RectTransform> ContentTrans;
    engine::Ref<engine::GridLayoutGroup> ContentGrid;
    std::shared_ptr<WeaponSkillData> _weaponskilldata;  // the record of the cell being built
    int cellNum = 0;                                    // skill items held
    std::vector<engine::Ref<engine::SceneObject>> _sub_weaponClone;
    // The inventory's own map, read in its order.
    OrderedMap<int, std::shared_ptr<WeaponSkillData>>* subweapon = nullptr;

private:
    void Listen(bool on);
};
