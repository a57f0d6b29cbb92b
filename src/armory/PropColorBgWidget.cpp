/*
 * Keeps a quality colour and a corner style, and repaints both end caps when either is changed
 * through its setter. Serialize doesn't draw, so values that arrive through it, or by direct
 * assignment, need a call to Redraw.
 */
#include "armory/PropColorBgWidget.h"

#include "armory/SpriteFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_PropColorBgWidget =
    engine::ComponentRegistry::Register<PropColorBgWidget>("PropColorBgWidget");
}

void PropColorBgWidget::SetColor(PropColor color) {
    propColor = color;
    Redraw();
}

void PropColorBgWidget::SetCorner(int corner) {
    cornerType = corner;
    Redraw();
}

void PropColorBgWidget::Redraw() {
    const bool round = cornerType == 0;
    const engine::Color tint = Wexlo::ResUtil::GetColorByPropColor(static_cast<int>(propColor));
    // A missing end is skipped, so a template may have just one. The override sprite and the tint
    // are set together, keeping shape and colour in step.
    auto paint = [&](const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
        if (!image) return;
        image->setOverrideSprite(sprite);
        image->setColor(tint);
    };
    paint(left, round ? roundLeft : SquareLeft);
    paint(right, round ? roundRight : SquareRight);
}

void PropColorBgWidget::Serialize(engine::Fields& f) {
    f.Ref("left", left);
    f.Ref("right", right);
    // mid and midSprite are stored but not used by Redraw.
    f.Ref("mid", mid);
    f.Field("cornerType", cornerType);
    f.Field("propColor", propColor);
    armory::SpriteField(f, "roundLeft", roundLeft);
    armory::SpriteField(f, "roundRight", roundRight);
    armory::SpriteField(f, "SquareLeft", SquareLeft);
    armory::SpriteField(f, "SquareRight", SquareRight);
    armory::SpriteField(f, "midSprite", midSprite);
}
