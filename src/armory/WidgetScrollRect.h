#pragma once
// The weapon swap list: one cell per owned weapon (a player_weapon row), the primary weapon
// marked; a pick moves the mark. Cells talk to the list through the bus only.
#include <map>
#include <memory>
#include <vector>

#include "armory/WeaponData.h"
#include "armory/WeponInBag.h"
#include "data/RowMap.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidgetBase.h"

class WidgetScrollRect : public WidgetBase {
public:
    static inline const std::string CellPath = "prefabs/UI/NewWidget/Weapon";

    WidgetScrollRect();

    // Rebuilds every cell from the player's rows (the options are ignored).
    void Init(const MaybeOptions& options) override;
    // Sends "UI_WIS_ItemSelected" (a button of the hosting template).
    void OnReplace();
    // "UI_CWE_WeaponSelected" [row map]: the previous mark goes, the picked cell is remembered.
    MaybeOptions OnWeaponSelected(bool hasCallBack, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // Width 0 below 5 cells, else (cell width + spacing) for every two cells and one more; the
    // content moves along with it.
    static void SizeContent(engine::RectTransform* content, const engine::GridLayoutGroup* grid, int cells);
    // A fresh cell from the template under the content, shown; none without the template.
    static engine::SceneObject* MakeCell(const std::string& path, engine::RectTransform* content);

    engine::Ref<WeponInBag> _wib;  // the marked cell; none when no row is the primary weapon
    engine::Ref<engine::RectTransform> ContentTrans;
    engine::Ref<engine::GridLayoutGroup> ContentGrid;
    std::shared_ptr<WeaponData> _weaponData;  // the record of the cell being built
    int cellNUm = 0;                          // rows read
    std::vector<engine::Ref<engine::SceneObject>> _weaponClone;
    Wexlo::Rows weapon;  // the player_weapon rows read
    std::map<int, engine::Ref<WeponInBag>> weaponWidgetDict;  // by row id

private:
    void Listen(bool on);
};
