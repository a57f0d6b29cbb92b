#pragma once
// The canvas-UI placement of an object: anchors in the parent's rectangle, pivot, size delta and
// anchored position. Nothing is drawn, but the rectangle on screen is computed from these values up
// the parents, so raycasts and layouts are real. A root canvas spans the screen divided by its scale
// factor. Rotation is not taken into account; the transform's local scale is.
//
// The anchored position and the transform's local position are kept in step: writing one moves the
// other, and a local position written from outside (a move tween, code placing an icon) is taken
// as the new anchored position when next read.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Canvas;

// A rectangle from its lower-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Behaviour {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The object's rect transform, added when it has none (UI components call it when they wake).
    static RectTransform* Ensure(SceneObject* obj);

    // --- placement in the parent ---
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(const Vector2& v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(const Vector2& v);
    Vector2 sizeDelta() const;  // a root canvas reports its screen-derived size
    void setSizeDelta(const Vector2& v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& v);
    // Size along one axis with the anchors kept (the size delta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // --- computed geometry ---
    // In the object's own space: the pivot is the origin.
    Rect rect() const;
    // In screen pixels, from the lower-left corner of the screen.
    Rect ScreenRect() const;
    // Screen pixels per unit of the object's own space, on each axis.
    Vector2 ScreenScale() const;
    // The nearest parent with a rect transform; null when it sits directly on the screen.
    RectTransform* parentRect() const;
    // The canvas the object belongs to (its own or the nearest above); null outside any canvas.
    Canvas* canvas() const;

    void Serialize(Fields& fields) override;

private:
    // How a point of this object's own space lands on the screen: screen = offset + scale * p.
    struct Mapping {
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    Mapping ScreenMapping() const;
    bool IsRootCanvas() const;
    Rect ParentLocalRect() const;     // the parent's rect in its own space (the screen when none)
    Vector2 AnchorReference() const;  // where the pivot sits in the parent for a zero position
    void AdoptOutsideMove() const;    // takes a local position written from outside
    void WriteTransform();            // puts the anchored position into the local position

    Vector2 anchorMin_{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};               // fraction of the own rectangle
    Vector2 sizeDelta_{100, 100};             // size beyond the anchors' span, in the parent's units
    mutable Vector2 anchoredPosition_{0, 0};  // pivot relative to the anchor reference
    mutable Vector3 written_{0, 0, 0};        // the local position last written or adopted here
};

}  // namespace engine
