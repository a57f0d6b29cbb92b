#pragma once
// A scroll view: content moved inside a viewport, with a normalised position (0-1 on each axis;
// 1 on the vertical axis is the top) kept in step with where the content stands. No inertia: a drag
// moves the content by its delta and stops there.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IDragHandler, public IEndDragHandler {
public:
    void Awake() override;

    // --- parts ---
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }

    // --- position ---
    Vector2 normalizedPosition() const { return normalized_; }
    // Clamped to 0-1; moves the content and tells the listeners when it changes.
    void setNormalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return normalized_.x; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalized_.y}); }
    float verticalNormalizedPosition() const { return normalized_.y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalized_.x, y}); }
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    // --- motion ---
    Vector2 velocity() const { return velocity_; }
    void setVelocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Serialize(Fields& fields) override;

private:
    void PlaceContent();
    // The normalised position the content's placement shows (the stored one on a fixed axis).
    Vector2 PositionFromContent() const;
    void Changed(const Vector2& before);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vector2 normalized_{0, 1};  // starts at the top left
    Vector2 velocity_{0, 0};    // screen pixels per second
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
