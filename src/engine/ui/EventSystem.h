#pragma once
// The canvas UI's input: what lies under a screen point, running pointer handlers on an object,
// the selected object, and the taps and drags that scripts and tests press ("tap Path/To/Button",
// "tap 960 540", "press Path/To/Fire" ... "lift Path/To/Fire" or "drag Path/To/Slider 300 0" in a
// --script), and "reach Path/To/Page": whether a finger at each control's centre gets that control.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class SceneObject;

class EventSystem {
public:
    // --- raycast ---
    // Every UI element under the point, front to back: higher canvas sorting order first, then the
    // later drawn (later siblings, children over parents). Only enabled raycast targets on active
    // objects inside enabled canvases, not under a group that lets touches through, and whose own
    // test accepts the point; an element is cut to the screen and to the viewport of every scroll
    // view it sits in.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // Where the object can show: the screen cut down to the viewports of the scroll views it sits
    // in; none when nothing of it is left.
    static std::optional<Rect> VisibleArea(const SceneObject* obj);

    // --- running handlers ---
    // On that object only; false when none of its enabled behaviours handles the kind.
    static bool Execute(SceneObject* target, EventTriggerType kind, PointerEventData& data);
    // On the object or the nearest parent that handles the kind; the object that ran it, or null.
    static SceneObject* ExecuteHierarchy(SceneObject* target, EventTriggerType kind, PointerEventData& data);
    static SceneObject* GetEventHandler(SceneObject* target, EventTriggerType kind);

    // --- taps and drags, as a player's finger ---
    // Press, release and click on the object, as a finger that went down and up on it.
    // False when the object is missing or inactive.
    static bool Tap(SceneObject* target);
    // By object path ("MainUIRoot/PopUI/BtnOk"); false, and logged, when no active object has it.
    static bool Tap(const std::string& path);
    // On the front element under the point; false when nothing is hit.
    static bool TapAt(const Vector2& screenPoint);
    // A finger that goes down on the object and stays down across frames; false when the object is
    // missing or inactive, or a finger is already down.
    static bool Press(SceneObject* target);
    // That finger comes up over `over`: release on the object that took the press, and a click when
    // `over` leads to that same click handler. False when no finger is down.
    static bool Lift(SceneObject* over);
    static bool IsPressing();
    // Forgets a finger left down (between tests).
    static void ResetPress();
    // Drag steps by screen deltas, then the end of the drag.
    static bool Drag(SceneObject* target, const std::vector<Vector2>& deltas);

    // --- what a finger reaches ---
    struct Control {
        Ref<SceneObject> object;
        Vector2 centre;  // screen pixels
    };
    // The controls under `root` (itself included) a player can work now, drawn: buttons, toggles,
    // sliders and fields that can react, and objects with their own press or click handler. One in a
    // scroll view counts while its centre shows in the viewport; any other counts wherever it lies,
    // off the screen too, where no finger gets it.
    static std::vector<Control> Controls(SceneObject* root);
    // Something of the object is drawn: an enabled graphic on it or on an active child below.
    static bool Drawn(const SceneObject* obj);
    // The object that takes a press made on `target` (its own press handler or the nearest above,
    // else the nearest click handler), or null.
    static SceneObject* PressHandler(SceneObject* target);
    // The press handler of the front element under the point, or null.
    static SceneObject* PressHandlerAt(const Vector2& screenPoint);
    // Whether a finger at each of Controls(root)'s centres gets that control ("reach" of a script):
    // traces the controls with their centres; false, with those it cannot get and what takes their
    // touch instead in `why`, or when there is no control. What lies under `passThrough` is looked
    // through, as if it were not drawn (a tutorial's cover laid over the screen on purpose).
    static bool Reach(SceneObject* root, std::string& why, const SceneObject* passThrough = nullptr);

    // --- selection ---
    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* obj);  // null clears it
};

}  // namespace engine
