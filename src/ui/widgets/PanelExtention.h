#pragma once
// A touch-blocking image with a hole: it catches every touch except those inside its rectangle,
// which pass through to what lies below (tutorials point at one button this way).
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PanelExtention : public engine::Image {
public:
    // The hole in screen pixels: centred horizontally on x, rising from y.
    void InitClickRect(float x, float y, float width, float height);
    // True outside the hole.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;

    engine::Rect _clickRect;  // screen pixels, from the lower-left corner
};
