#pragma once
// Pointer events of the canvas UI: what a handler is told, and the interfaces a behaviour
// implements to receive presses, releases, clicks, exits, drags and drops. The event system runs a
// handler on the object hit, or on the nearest parent that implements it.
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class SceneObject;
class Graphic;

// One UI element under a point (front to back in a raycast's results).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the element's canvas
    int depth = 0;         // draw order: larger is drawn later, so lies in front
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};  // screen pixels
    Vector2 delta{0, 0};     // movement since the last event (drags)
    Vector2 pressPosition{0, 0};
    int clickCount = 1;
    bool dragging = false;
    RaycastResult pointerCurrentRaycast;
    Ref<SceneObject> pointerPress;  // the object that took the press
    Ref<SceneObject> pointerDrag;   // the object being dragged
};

// The numbered kinds of an event trigger's entries.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace engine
