/*
 * Keeps the cell objects under the content in step with the list of entries: Add creates both,
 * while RemoveLast and Clear destroy both. None of these resizes the content, so its width changes
 * only when the owner calls FitColumns. Two entries may share a goods id, and removal then takes
 * the later one.
 */
#include "store/page/StoreGoodsCells.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

WidgetBase* StoreGoodsCells::Add(int goodsId, const Options& options) {
    if (!cellTemplate || !content) {
        engine::Log::Error("store list: no cell template or content for goods " + std::to_string(goodsId));
        return nullptr;
    }
    engine::SceneObject* obj = engine::Instantiate(cellTemplate, content->gameObject(), false);
    WidgetBase* widget = obj ? obj->GetComponent<WidgetBase>() : nullptr;
    if (!widget) {
        engine::Log::Error("store list: the cell template " + cellTemplate->path + " carries no widget");
        // The copy already hangs under the content, so without this it would stay there with no
        // entry to remove it by.
        if (obj) engine::SceneObject::Destroy(obj);
        return nullptr;
    }
    // Named after the goods so that a script can tap one goods' cell.
    std::string name = obj->name();
    // For goods 12, a copy named "Cell(Clone)" becomes "Cell_12".
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    obj->setName(name + "_" + std::to_string(goodsId));
    widget->Init(options);
    _cells.emplace_back(goodsId, widget);
    return widget;
}

bool StoreGoodsCells::RemoveLast(int goodsId) {
    for (auto it = _cells.rbegin(); it != _cells.rend(); ++it) {
        if (it->first != goodsId) continue;
        if (it->second) engine::SceneObject::Destroy(it->second->gameObject());
        // A reverse iterator's base() lies one element past it, so stepping on first gives the
        // forward iterator of this very entry.
        _cells.erase(std::next(it).base());
        return true;
    }
    return false;
}

void StoreGoodsCells::Clear() {
    for (auto& [id, cell] : _cells)
        if (cell) engine::SceneObject::Destroy(cell->gameObject());
    _cells.clear();
}

void StoreGoodsCells::FitColumns(size_t columns) {
    if (!content || !grid) return;
    // With cells 200 wide, spacing 10, left padding 20 and 3 columns: 210 x 3 + 20 = 650.
    const float width = (grid->cellSize().x + grid->spacing().x) * static_cast<float>(columns) +
                        static_cast<float>(grid->padding().left);
    content->setSizeDelta({width, content->sizeDelta().y});
}

void StoreGoodsCells::Serialize(engine::Fields& fields) {
    fields.Ref("scrollView", scrollView);
    fields.Ref("content", content);
    fields.Ref("grid", grid);
    std::string path = cellTemplate ? cellTemplate->path : "";
    fields.Asset("cellTemplate", path);
    // An empty path on reading keeps the template already set.
    if (fields.reading() && !path.empty()) cellTemplate = engine::Templates::Load(path);
}
