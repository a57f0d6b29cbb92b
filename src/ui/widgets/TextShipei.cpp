/*
 * Rescales the cell height of a child grid once, on Awake, by the ratio between 16:9 and the real
 * screen.
 */
#include "ui/widgets/TextShipei.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {
const bool registered_TextShipei = engine::ComponentRegistry::Register<TextShipei>("TextShipei");
}

void TextShipei::Awake() {
    const float screen = static_cast<float>(engine::Device::ScreenWidth()) /
                         static_cast<float>(engine::Device::ScreenHeight());
    // A 2:1 screen gives about 0.89, so a cell 90 high becomes 80; a 4:3 screen gives 1.33 and
    // 120.
    const float f = (16.0f / 9.0f) / screen;
    engine::Transform* content = transform().Find("Content");
    auto* grid = content ? content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    engine::Vector2 cell = grid->cellSize();
    grid->setCellSize({cell.x, cell.y * f});
    if (IsNeedTopMove) {
        engine::RectOffset padding = grid->padding();
        // At 0.89 the top padding loses 11; at 1.33 the term is negative and the padding grows by
        // 33.
        padding.top -= static_cast<int>((1 - f) * 100);
        grid->setPadding(padding);
    }
}

void TextShipei::Serialize(engine::Fields& f) {
    f.Field("IsNeedTopMove", IsNeedTopMove);
}
