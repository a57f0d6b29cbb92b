/*
 * Works out how long a grid's content is along one axis from the room it has on the other; both
 * public functions go through Extent.
 */
#include "ui/widgets/small/UiUtil.h"

#include <cmath>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Wexlo {

namespace {
// Cells along one side: (step across) x ceiling(children / (room along / step along)).
float Extent(const engine::GridLayoutGroup* grid, bool height) {
    if (!grid) return 0;
    const auto* rect = grid->GetComponent<engine::RectTransform>();
    const float room = rect ? (height ? rect->rect().width : rect->rect().height) : 0;
    const engine::Vector2 cell = grid->cellSize();
    const engine::Vector2 gap = grid->spacing();
    const float across = height ? cell.x + gap.x : cell.y + gap.y;
    const float along = height ? cell.y + gap.y : cell.x + gap.x;
    // For a height with width 250, step across 100 and step down 90, fit is 2.5; 6 children give
    // ceil(2.4) = 3 rows, so 270.
    const float fit = across != 0 ? room / across : 0;
    // Leaves before the division when the step is zero or there is no room.
    if (fit <= 0) return 0;
    const float children = static_cast<float>(grid->transform().childCount());
    return along * std::ceil(children / fit);
}
}  // namespace

float UiUtil::GetGridHeight(const engine::GridLayoutGroup* grid) {
    return Extent(grid, true);
}

float UiUtil::GetGridWidth(const engine::GridLayoutGroup* grid) {
    return Extent(grid, false);
}

}  // namespace Wexlo
