/*
 * Computes UI rectangles on demand by walking up the parents. A size comes from the parent's size,
 * the anchors and the size delta; a place on screen comes from chaining offsets and scales down
 * from the root canvas, or from the screen when there is none. Computed rectangles are not cached,
 * so a resized parent shows in the next query. The anchored position is mirrored into the
 * transform, and written_ remembers the last mirrored value so that a move made elsewhere can be
 * recognised and adopted.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
const bool registered_RectTransform = ComponentRegistry::Register<RectTransform>("RectTransform");

Vector2 Mix(const Vector2& a, const Vector2& b, const Vector2& t) {
    return a + (b - a) * t;
}
}  // namespace

RectTransform* RectTransform::Ensure(SceneObject* obj) {
    if (!obj) return nullptr;
    if (auto* r = obj->GetComponent<RectTransform>()) return r;
    return obj->AddComponent<RectTransform>();
}

// --- placement ---

void RectTransform::setAnchorMin(const Vector2& v) {
    // Adoption comes before the anchor changes, because an outside move has to be measured against
    // the old anchors; without it WriteTransform would overwrite that move. The anchored position
    // is kept, so the object shifts with its anchors.
    AdoptOutsideMove();
    anchorMin_ = v;
    WriteTransform();
}
void RectTransform::setAnchorMax(const Vector2& v) {
    AdoptOutsideMove();
    anchorMax_ = v;
    WriteTransform();
}
void RectTransform::setPivot(const Vector2& v) {
    AdoptOutsideMove();
    pivot_ = v;
    WriteTransform();
}

Vector2 RectTransform::sizeDelta() const {
    if (IsRootCanvas()) return rect().size();
    return sizeDelta_;
}
void RectTransform::setSizeDelta(const Vector2& v) {
    // The pivot's place in the parent does not depend on the own size, so the transform needs no
    // write.
    sizeDelta_ = v;
}

Vector2 RectTransform::anchoredPosition() const {
    AdoptOutsideMove();
    return anchoredPosition_;
}
void RectTransform::setAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    WriteTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = ParentLocalRect();
    // With a parent 800 wide and anchors at 0.25 and 0.75 the span is 400, so a size of 300 stores
    // a delta of -100.
    float span = (i == 0 ? parent.width : parent.height) * (anchorMax_[i] - anchorMin_[i]);
    sizeDelta_[i] = size - span;
}

// --- geometry ---

bool RectTransform::IsRootCanvas() const {
    auto* c = gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr;
    return c && c->isRootCanvas();
}

RectTransform* RectTransform::parentRect() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (auto* r = p->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (auto* p = parentRect()) return p->rect();
    Vector2 screen = Canvas::ScreenSize();
    return {0, 0, screen.x, screen.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = ParentLocalRect();
    Vector2 lo(p.x, p.y);
    Vector2 aMin = lo + anchorMin_ * p.size();
    Vector2 aMax = lo + anchorMax_ * p.size();
    // The pivot picks a point between the anchors: in a parent running from -400 to 400, anchors
    // 0.25 and 0.75 lie at -200 and 200, and a pivot of 0 gives -200.
    return Mix(aMin, aMax, pivot_);
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (IsRootCanvas()) {
        // The root canvas covers the screen, in units of its scale factor, around its centre.
        auto* c = gameObject()->GetComponent<Canvas>();
        size = Canvas::ScreenSize() / c->scaleFactor();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    Rect p = ParentLocalRect();
    size = (anchorMax_ - anchorMin_) * p.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectTransform::Mapping RectTransform::ScreenMapping() const {
    if (IsRootCanvas()) {
        auto* c = gameObject()->GetComponent<Canvas>();
        float s = c->scaleFactor();
        return {Canvas::ScreenSize() / 2.0f, {s, s}};
    }
    Mapping parent;
    if (auto* p = parentRect()) parent = p->ScreenMapping();
    Vector3 scale = transform().localScale();
    // Reading the position through its getter adopts an outside move first. A root canvas at scale
    // 2 on a screen 1600 wide has offset 800, so a centred child at x 100 lands at 800 + 2 * 100 =
    // 1000.
    Vector2 pivotInParent = AnchorReference() + anchoredPosition();
    return {parent.offset + parent.scale * pivotInParent, parent.scale * Vector2(scale.x, scale.y)};
}

Rect RectTransform::ScreenRect() const {
    Mapping m = ScreenMapping();
    Rect r = rect();
    Vector2 a = m.offset + m.scale * Vector2(r.x, r.y);
    Vector2 b = m.offset + m.scale * Vector2(r.xMax(), r.yMax());
    // A negative scale mirrors the rectangle; keep it the right way round.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 RectTransform::ScreenScale() const {
    return ScreenMapping().scale;
}

// --- keeping the transform in step ---

void RectTransform::AdoptOutsideMove() const {
    if (!gameObject()) return;
    Vector3 lp = transform().localPosition();
    // An exact match means nobody else has moved the object since the last write or adoption.
    if (lp == written_) return;
    Vector2 ref = AnchorReference();
    anchoredPosition_ = Vector2(lp.x, lp.y) - ref;
    written_ = lp;
}

void RectTransform::WriteTransform() {
    if (!gameObject()) return;
    Vector2 ref = AnchorReference();
    // Starting from the current local position keeps its z.
    Vector3 lp = transform().localPosition();
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    transform().setLocalPosition(lp);
    written_ = lp;
}

void RectTransform::Serialize(Fields& f) {
    Vector2 position = anchoredPosition();
    f.Field("anchorMin", anchorMin_);
    f.Field("anchorMax", anchorMax_);
    f.Field("pivot", pivot_);
    f.Field("sizeDelta", sizeDelta_);
    f.Field("anchoredPosition", position);
    // Applied after the anchors and pivot are read, since the local position is worked out from
    // them.
    if (f.reading()) setAnchoredPosition(position);
}

}  // namespace engine
