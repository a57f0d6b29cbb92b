#pragma once
// A store list's view and cells: the scroll view, its content and grid, the cell template, and
// the cells shown, in list order, each with the goods id it stands for.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/WidgetBase.h"

namespace engine {
class Fields;
}

class StoreGoodsCells {
public:
    using Entry = std::pair<int, engine::Ref<WidgetBase>>;

    // A cell from the template under the content, named after its goods and Init with `options`;
    // null (with a log line) when there is no template or it carries no widget.
    WidgetBase* Add(int goodsId, const Options& options);
    // Destroys the last cell of these goods; false when none is listed.
    bool RemoveLast(int goodsId);
    void Clear();

    size_t size() const { return _cells.size(); }
    const std::vector<Entry>& entries() const { return _cells; }

    // The content's width for `columns` of cells: (the grid's cell width + its spacing) x columns
    // + its left inset; its height stays.
    void FitColumns(size_t columns);
    float Width() const { return content ? content->sizeDelta().x : 0; }

    // "scrollView", "content", "grid" and "cellTemplate" (a resource path) of the owner's fields.
    void Serialize(engine::Fields& fields);

    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> content;  // the cells' parent
    engine::Ref<engine::GridLayoutGroup> grid;   // on the content
    engine::TemplatePtr cellTemplate;

private:
    std::vector<Entry> _cells;
};
