#pragma once
// Size of a grid's content from its cells and children. The number of columns (or rows) that fit
// is taken as a fraction, not a whole number.
namespace engine {
class GridLayoutGroup;
}

namespace Wexlo {

class UiUtil {
public:
    // (cell height + spacing y) x ceiling(children / (width / (cell width + spacing x)))
    static float GetGridHeight(const engine::GridLayoutGroup* grid);
    // (cell width + spacing x) x ceiling(children / (height / (cell height + spacing y)))
    static float GetGridWidth(const engine::GridLayoutGroup* grid);
};

}  // namespace Wexlo
