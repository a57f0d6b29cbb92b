/*
 * Keeps a normalised position and the content's place in step, in both directions: setting the
 * position moves the content, and dragging the content recomputes the position. Both work on
 * screen rectangles, so differing scales of viewport and content do not matter. Listeners are told
 * last, once the content stands where the new position puts it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_ScrollRect = ComponentRegistry::Register<ScrollRect>("ScrollRect");

Vector2 Clamp01_ScrollRect(const Vector2& v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

// Moves a rect transform by screen pixels.
void Shift(RectTransform* r, const Vector2& screenDelta) {
    Vector2 scale{1, 1};
    // An anchored position is in the parent's units, so the parent's scale converts the pixels: 30
    // pixels under a scale of 2 become 15 units. An axis with zero scale does not move.
    if (auto* p = r->parentRect()) scale = p->ScreenScale();
    Vector2 local{scale.x != 0 ? screenDelta.x / scale.x : 0, scale.y != 0 ? screenDelta.y / scale.y : 0};
    r->setAnchoredPosition(r->anchoredPosition() + local);
}
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Ensure(gameObject());
}

RectTransform* ScrollRect::viewport() const {
    if (auto* v = viewport_.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::setNormalizedPosition(const Vector2& p) {
    Vector2 before = normalized_;
    normalized_ = Clamp01_ScrollRect(p);
    // Runs even when the position is unchanged, which realigns content that has been resized or
    // moved since.
    PlaceContent();
    Changed(before);
}

void ScrollRect::PlaceContent() {
    auto* c = content_.get();
    auto* v = viewport();
    if (!c || !v) return;
    Rect view = v->ScreenRect(), rect = c->ScreenRect();
    Vector2 shift{0, 0};
    float hiddenX = rect.width - view.width, hiddenY = rect.height - view.height;
    if (horizontal_ && hiddenX > 0) shift.x = (view.xMin() - normalized_.x * hiddenX) - rect.xMin();
    // Position 0 aligns the lower edges and 1 the upper ones. With a view from 100 to 300 and
    // content 500 high, 300 are hidden, so position 1 puts the content's bottom at -200 and its
    // top at 300.
    if (vertical_ && hiddenY > 0) shift.y = (view.yMin() - normalized_.y * hiddenY) - rect.yMin();
    if (shift != Vector2(0, 0)) Shift(c, shift);
}

Vector2 ScrollRect::PositionFromContent() const {
    Vector2 out = normalized_;
    auto* c = content_.get();
    auto* v = viewport();
    if (!c || !v) return out;
    Rect view = v->ScreenRect(), rect = c->ScreenRect();
    float hiddenX = rect.width - view.width, hiddenY = rect.height - view.height;
    if (horizontal_ && hiddenX > 0) out.x = (view.xMin() - rect.xMin()) / hiddenX;
    if (vertical_ && hiddenY > 0) out.y = (view.yMin() - rect.yMin()) / hiddenY;
    return Clamp01_ScrollRect(out);
}

void ScrollRect::Changed(const Vector2& before) {
    if (normalized_ != before) onValueChanged_.Invoke(normalized_);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    auto* c = content_.get();
    if (!c || !isActiveAndEnabled()) return;
    Vector2 delta{horizontal_ ? data.delta.x : 0, vertical_ ? data.delta.y : 0};
    if (delta == Vector2(0, 0)) return;
    Vector2 before = normalized_;
    // The content first moves freely, even past its end; the clamped position read back from it
    // then lets PlaceContent pull it back to the edge.
    Shift(c, delta);
    // The content stops at its ends.
    normalized_ = PositionFromContent();
    PlaceContent();
    Changed(before);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    StopMovement();
}

void ScrollRect::Serialize(Fields& f) {
    f.Ref("content", content_);
    f.Ref("viewport", viewport_);
    f.Field("horizontal", horizontal_);
    f.Field("vertical", vertical_);
    f.Field("normalizedPosition", normalized_);
    // Loading only clamps the position: the content is not moved and no listener is told.
    if (f.reading()) normalized_ = Clamp01_ScrollRect(normalized_);
    onValueChanged_.Serialize(f, "onValueChanged", gameObject());
}

}  // namespace engine
