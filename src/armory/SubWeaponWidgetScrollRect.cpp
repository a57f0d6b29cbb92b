/*
 * Builds the list's cells from StorageManager's weaponSkillDict and keeps at most one of them
 * marked. Init makes the cells and notes in _swib the one whose key equals the player's secondary
 * weapon. After that a clicked cell sends its selection event, and OnSubWeaponSelected unmarks the
 * old cell and remembers the new one. The event is heard only between OnEnable and OnDisable.
 */
#include "armory/SubWeaponWidgetScrollRect.h"

#include "armory/WidgetScrollRect.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "progression/UserRoleManager.h"

namespace {
const bool registered_SubWeaponWidgetScrollRect =
    engine::ComponentRegistry::Register<SubWeaponWidgetScrollRect>("SubWeaponWidgetScrollRect");
const std::string kSelected_SubWeaponWidgetScrollRect = "UI_CWE_SubWeaponSelected";
}  // namespace

void SubWeaponWidgetScrollRect::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // Old cells are destroyed first and _swib is reset with them, so a repeated Init neither
    // doubles the list nor keeps a mark on a dead cell.
    for (auto& cell : _sub_weaponClone)
        if (cell) engine::SceneObject::Destroy(cell.get());
    _sub_weaponClone.clear();
    _swib = nullptr;
    subweapon = &StorageManager::Instance().weaponSkillDict;
    cellNum = static_cast<int>(subweapon->size());
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    const int secondary = role ? role->srvData.secondary : 0;
    for (const auto& [key, record] : *subweapon) {
        _weaponskilldata = record;
        engine::SceneObject* obj = WidgetScrollRect::MakeCell(CellPath, ContentTrans.get());
        auto* cell = obj ? obj->GetComponent<SubWeaponInBag>() : nullptr;
        // A record whose cell can't be made is skipped, yet cellNum still counts it.
        if (!cell) continue;
        obj->setName(obj->name() + "_" + std::to_string(record ? record->props.weapon_id : 0));
        const bool selected = key == secondary;
        if (selected) {
            obj->setName(obj->name() + "_selected");
            _swib = cell;
        }
        cell->Init(Options{std::any(record), std::any(selected)});
        _sub_weaponClone.emplace_back(obj);
        WidgetScrollRect::SizeContent(ContentTrans.get(), ContentGrid.get(), cellNum);
    }
}

MaybeOptions SubWeaponWidgetScrollRect::OnSubWeaponSelected(bool, const MaybeOptions& options) {
    // Only the previous mark is cleared here: the clicked cell has set its own flag and redraws
    // itself after sending.
    if (_swib) _swib->subCancleSelected();
    _swib = nullptr;
    if (const auto* cell = options && !options->empty() ? std::any_cast<SubWeaponInBag*>(&(*options)[0]) : nullptr)
        _swib = *cell;
    return std::nullopt;
}

void SubWeaponWidgetScrollRect::Listen(bool on) {
    const auto handler = engine::Handler::Of(this, &SubWeaponWidgetScrollRect::OnSubWeaponSelected);
    // Removing before adding leaves one registration however often Listen(true) runs.
    EventDispatcher::UnRegEvent(kSelected_SubWeaponWidgetScrollRect, handler);
    if (on) EventDispatcher::RegEvent(kSelected_SubWeaponWidgetScrollRect, handler);
}

void SubWeaponWidgetScrollRect::OnEnable() {
    Listen(true);
}

void SubWeaponWidgetScrollRect::OnDisable() {
    Listen(false);
}

void SubWeaponWidgetScrollRect::OnDestroy() {
    Listen(false);
}

void SubWeaponWidgetScrollRect::Serialize(engine::Fields& f) {
    f.Ref("ContentTrans", ContentTrans);
    f.Ref("ContentGrid", ContentGrid);
}
