#include "armory/PropColorBgWidget.h"

#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PropColorBgWidget>("PropColorBgWidget");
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
    f.Ref("mid", mid);
    f.Field("cornerType", cornerType);
    f.Field("propColor", propColor);
    for (auto [name, sprite] : {std::pair{"roundLeft", &roundLeft}, std::pair{"roundRight", &roundRight},
                                std::pair{"SquareLeft", &SquareLeft}, std::pair{"SquareRight", &SquareRight},
                                std::pair{"midSprite", &midSprite}}) {
        std::string path = *sprite ? (*sprite)->path() : std::string();
        f.Asset(name, path);
        if (f.reading() && !path.empty()) *sprite = engine::Resources::Load<engine::Sprite>(path);
    }
}
