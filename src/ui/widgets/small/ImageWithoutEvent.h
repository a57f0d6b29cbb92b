#pragma once
// An image that never takes a touch, so touches reach what lies behind it.
#include "engine/ui/Image.h"

class ImageWithoutEvent : public engine::Image {
public:
    bool IsRaycastLocationValid(const engine::Vector2& /*screenPoint*/) const override { return false; }
};
