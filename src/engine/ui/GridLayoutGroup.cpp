/*
 * Places children in equal cells, row by row. SetLayout takes the column count from ColumnCount,
 * which derives it from the constraint or, when flexible, from the rectangle's width, then turns
 * each child's index into a cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_GridLayoutGroup = ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
}

int GridLayoutGroup::ColumnCount() const {
    int count = static_cast<int>(LayoutChildren().size());
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            // Division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible:
            break;
    }
    auto* r = gameObject()->GetComponent<RectTransform>();
    float width = r ? r->rect().width : 0;
    float inner = width - padding_.left - padding_.right;
    float step = cellSize_.x + spacing_.x;
    // The last column needs no spacing after it, so one spacing is added to the width: inner 320,
    // cell 100, spacing 10 give 330 / 110 = 3. The small term absorbs float error just below a
    // whole number.
    int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x) / step + 1e-4f)) : 1;
    // SetLayout divides by this, so it stays at least 1 however narrow the rectangle.
    return std::max(1, fit);
}

void GridLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    int columns = ColumnCount();
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        PlaceFromTopLeft(children[i], padding_.left + col * (cellSize_.x + spacing_.x),
                         padding_.top + row * (cellSize_.y + spacing_.y), cellSize_.x, cellSize_.y);
    }
}

void GridLayoutGroup::Serialize(Fields& f) {
    LayoutGroup::Serialize(f);
    f.Field("cellSize", cellSize_);
    f.Field("spacing", spacing_);
    f.Field("constraint", constraint_);
    f.Field("constraintCount", constraintCount_);
    // The field was read directly; the setter raises zero or less to 1, as ColumnCount divides by
    // it.
    if (f.reading()) setConstraintCount(constraintCount_);
}

}  // namespace engine
