/*
 * Fills a scrolling list with one cell for each player_weapon row the inventory also holds, and
 * remembers which cell carries the mark. Init drops the old cells, queries the rows, builds and
 * fills new cells, and sizes the content last, once their number is known. Between rebuilds the
 * bus drives it: while enabled, the widget hears of a pick and finds the cell in weaponWidgetDict,
 * the map Init filled.
 */
#include "armory/WidgetScrollRect.h"

#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DataStore.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"
#include "services/srvdata/WeaponSrvData.h"

namespace {
const bool registered_WidgetScrollRect =
    engine::ComponentRegistry::Register<WidgetScrollRect>("WidgetScrollRect");
const std::string kSelected_WidgetScrollRect = "UI_CWE_WeaponSelected";

void DestroyCells(std::vector<engine::Ref<engine::SceneObject>>& cells) {
    // A Ref can be empty, so it is tested before Destroy. Clearing the list afterwards keeps the
    // next rebuild from handling the same cells twice.
    for (auto& cell : cells)
        if (cell) engine::SceneObject::Destroy(cell.get());
    cells.clear();
}
}  // namespace

WidgetScrollRect::WidgetScrollRect() {
    RegisterMethod("OnReplace", [this] { OnReplace(); });
}

void WidgetScrollRect::SizeContent(engine::RectTransform* content, const engine::GridLayoutGroup* grid, int cells) {
    if (!content) return;
    // The integer division drops an odd cell: with cells 200 wide and a spacing of 10, 7 cells
    // give 7 / 2 + 1 = 4 steps, so a width of 840. Four cells, or no grid, give 0.
    const float w = cells < 5 || !grid ? 0.f : (grid->cellSize().x + grid->spacing().x) * static_cast<float>(cells / 2 + 1);
    content->setSizeDelta(engine::Vector2(w, 0));
    content->setAnchoredPosition(engine::Vector2(w, content->anchoredPosition().y));
}

engine::SceneObject* WidgetScrollRect::MakeCell(const std::string& path, engine::RectTransform* content) {
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    if (!tpl) {
        engine::Log::Error("swap list: no cell template " + path);
        return nullptr;
    }
    engine::SceneObject* cell = engine::Instantiate(tpl, content ? content->gameObject() : nullptr, false);
    if (cell) cell->SetActive(true);
    return cell;
}

void WidgetScrollRect::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    DestroyCells(_weaponClone);
    _wib = nullptr;
    // A query without a result counts as no rows, which ends in an empty list of width 0.
    weapon = DataStore::Instance().Query("select * from player_weapon as pw").value_or(Wexlo::Rows{});
    // Counts the skipped rows too, so it can exceed the number of cells; the sizing below
    // therefore goes by _weaponClone.
    cellNUm = static_cast<int>(weapon.size());
    weaponWidgetDict.clear();
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    const int primary = role ? role->srvData.primary : 0;
    for (const Wexlo::RowMap& row : weapon) {
        WeaponSrvData record;
        record.InitWithDB(row);
        _weaponData = StorageManager::Instance().GetWeaponData(record.id);
        // A row the inventory does not hold has nothing to show or pick.
        if (!_weaponData) continue;
        engine::SceneObject* obj = MakeCell(CellPath, ContentTrans.get());
        auto* cell = obj ? obj->GetComponent<WeponInBag>() : nullptr;
        if (!cell) continue;
        obj->setName(obj->name() + "_" + std::to_string(_weaponData->props.weapon_id));
        const bool selected = record.id == primary;
        if (selected) {
            obj->setName(obj->name() + "_selected");
            _wib = cell;
        }
        cell->Init(Options{std::any(_weaponData), std::any(row), std::any(selected)});
        weaponWidgetDict[record.id] = cell;
        _weaponClone.emplace_back(obj);
    }
    SizeContent(ContentTrans.get(), ContentGrid.get(), static_cast<int>(_weaponClone.size()));
}

void WidgetScrollRect::OnReplace() {
    EventDispatcher::SendEvent("UI_WIS_ItemSelected", Options{});
}

MaybeOptions WidgetScrollRect::OnWeaponSelected(bool, const MaybeOptions& options) {
    // The old mark goes before the lookup, so a message without a row, or with an id no cell has,
    // leaves no cell remembered. The new cell is only stored; nothing is called on it here.
    if (_wib) _wib->CancleSelected();
    _wib = nullptr;
    int id = 0;
    if (const auto* row = options && !options->empty() ? std::any_cast<Wexlo::RowMap>(&(*options)[0]) : nullptr)
        if (auto it = row->find("id"); it != row->end()) Wexlo::Cell::ToInt32(it->second, id);
    if (auto it = weaponWidgetDict.find(id); it != weaponWidgetDict.end()) _wib = it->second;
    return std::nullopt;
}

void WidgetScrollRect::Listen(bool on) {
    const auto handler = engine::Handler::Of(this, &WidgetScrollRect::OnWeaponSelected);
    // Removing first makes the call repeatable: enabling twice leaves one registration, and
    // OnDestroy may remove again after OnDisable.
    EventDispatcher::UnRegEvent(kSelected_WidgetScrollRect, handler);
    if (on) EventDispatcher::RegEvent(kSelected_WidgetScrollRect, handler);
}

void WidgetScrollRect::OnEnable() {
    Listen(true);
}

void WidgetScrollRect::OnDisable() {
    Listen(false);
}

void WidgetScrollRect::OnDestroy() {
    Listen(false);
}

void WidgetScrollRect::Serialize(engine::Fields& f) {
    f.Ref("ContentTrans", ContentTrans);
    f.Ref("ContentGrid", ContentGrid);
}
