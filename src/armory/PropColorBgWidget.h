#pragma once
// The quality-coloured background behind an item picture: two end caps (round or square) tinted
// with the item's quality colour, the middle left as the template draws it.
#include <memory>

#include "data/records/ItemRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class PropColorBgWidget : public engine::Behaviour {
public:
    // --- drawing ---
    void SetColor(PropColor color);
    // 0 rounded corners, any other value square ones.
    void SetCorner(int corner);
    void Redraw();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> left, right, mid;  // either end may be missing
    int cornerType = 0;                          // 0 rounded, otherwise square
    PropColor propColor = PropColor::White;
    std::shared_ptr<engine::Sprite> roundLeft, roundRight, SquareLeft, SquareRight, midSprite;
};
