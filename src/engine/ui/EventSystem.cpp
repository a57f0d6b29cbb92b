/*
 * Finds what lies under a screen point and runs pointer handlers on scene objects, so that script
 * lines and C++ callers can work the canvas UI without a real finger. The walks go down the tree
 * to collect hits or controls, and up the parents to find the object that handles an event kind;
 * Execute then runs the handlers on that one object. Script commands register themselves during
 * static initialisation and end in the public methods. Two function-local statics hold the state
 * between calls: the selected object and the finger that Press puts down, which Lift or ResetPress
 * must take away before the next Press succeeds.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A function-local static is built on the first call, so the order in which source files
// initialise their globals does not matter.
Ref<SceneObject>& Selected() {
    static Ref<SceneObject> selected;
    return selected;
}

// Every canvas above the element is enabled (a disabled canvas hides its whole tree).
bool CanvasesEnabled(const SceneObject* obj, Canvas** nearest) {
    *nearest = nullptr;
    // The walk goes on to the root after the nearest canvas is found, because a disabled canvas
    // further up also rules the element out. On that early false `nearest` may already be set, so
    // callers use it only after true. An element under no canvas at all gives false too.
    for (const SceneObject* o = obj; o;) {
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return false;
            if (!*nearest) *nearest = c;
        }
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    return *nearest != nullptr;
}

// Casts the behaviour to the interface of that kind and calls it; the comma operator turns the
// void call into true. It must list the same kinds as Handles: a kind known only there would let
// GetEventHandler choose an object on which nothing then runs.
bool Dispatch(Behaviour* b, EventTriggerType kind, PointerEventData& data) {
    switch (kind) {
        case EventTriggerType::PointerDown:
            if (auto* h = dynamic_cast<IPointerDownHandler*>(b)) return h->OnPointerDown(data), true;
            break;
        case EventTriggerType::PointerUp:
            if (auto* h = dynamic_cast<IPointerUpHandler*>(b)) return h->OnPointerUp(data), true;
            break;
        case EventTriggerType::PointerClick:
            if (auto* h = dynamic_cast<IPointerClickHandler*>(b)) return h->OnPointerClick(data), true;
            break;
        case EventTriggerType::PointerExit:
            if (auto* h = dynamic_cast<IPointerExitHandler*>(b)) return h->OnPointerExit(data), true;
            break;
        case EventTriggerType::Drag:
            if (auto* h = dynamic_cast<IDragHandler*>(b)) return h->OnDrag(data), true;
            break;
        case EventTriggerType::EndDrag:
            if (auto* h = dynamic_cast<IEndDragHandler*>(b)) return h->OnEndDrag(data), true;
            break;
        case EventTriggerType::Drop:
            if (auto* h = dynamic_cast<IDropHandler*>(b)) return h->OnDrop(data), true;
            break;
        default:
            break;
    }
    return false;
}

// The question without the call, so a handler can be looked for before anything runs. It looks at
// the interface alone: an EventTrigger implements all seven, so it answers true for each of them
// even when it has no entry of that kind, and thereby ends a search up the parents.
bool Handles(Behaviour* b, EventTriggerType kind) {
    switch (kind) {
        case EventTriggerType::PointerDown:
            return dynamic_cast<IPointerDownHandler*>(b) != nullptr;
        case EventTriggerType::PointerUp:
            return dynamic_cast<IPointerUpHandler*>(b) != nullptr;
        case EventTriggerType::PointerClick:
            return dynamic_cast<IPointerClickHandler*>(b) != nullptr;
        case EventTriggerType::PointerExit:
            return dynamic_cast<IPointerExitHandler*>(b) != nullptr;
        case EventTriggerType::Drag:
            return dynamic_cast<IDragHandler*>(b) != nullptr;
        case EventTriggerType::EndDrag:
            return dynamic_cast<IEndDragHandler*>(b) != nullptr;
        case EventTriggerType::Drop:
            return dynamic_cast<IDropHandler*>(b) != nullptr;
        default:
            return false;
    }
}

bool HasHandler(SceneObject* obj, EventTriggerType kind) {
    for (auto& c : obj->components())
        if (c->IsAlive() && c->isActiveAndEnabled() && Handles(c.get(), kind)) return true;
    return false;
}

// Event data for a finger at the centre of the target. Without a RectTransform the position keeps
// its default, and the press position follows it either way.
PointerEventData DataFor(SceneObject* target) {
    PointerEventData d;
    if (auto* r = target->GetComponent<RectTransform>()) d.position = r->ScreenRect().center();
    d.pressPosition = d.position;
    d.pointerCurrentRaycast.gameObject = target;
    return d;
}

// As the engine's input does: the press goes to the nearest press handler, else to the nearest
// click handler; the click only lands when the finger lifts over that same one.
bool PressAndRelease(SceneObject* target, PointerEventData d) {
    // Handles are kept from here on because each handler that runs may destroy the target or the
    // pressed object; every later step tests them again.
    Ref<SceneObject> hit = target;
    SceneObject* press = EventSystem::ExecuteHierarchy(target, EventTriggerType::PointerDown, d);
    // Nothing took the press, so the nearest click handler stands in as the pressed object. It
    // gets the release and can still be clicked.
    if (!press && hit) press = EventSystem::GetEventHandler(hit.get(), EventTriggerType::PointerClick);
    Ref<SceneObject> pressed = press;
    d.pointerPress = pressed;
    if (pressed) EventSystem::Execute(pressed.get(), EventTriggerType::PointerUp, d);
    // The click handler is looked up afresh after press and release have run, so a handler that
    // went away in between gets no click. If a child handles only clicks and its parent only
    // presses, the parent is the pressed object, the lookup from the child gives the child, and no
    // click is sent.
    if (pressed && hit &&
        EventSystem::GetEventHandler(hit.get(), EventTriggerType::PointerClick) == pressed.get())
        EventSystem::Execute(pressed.get(), EventTriggerType::PointerClick, d);
    return true;
}

// The finger a "press" put down and a "lift" takes up: the object that took the press.
struct HeldPress {
    Ref<SceneObject> pressed;
    PointerEventData data;
};

// Empty means no finger is down. A value whose `pressed` is null still counts as a finger down,
// one that landed on something without a handler.
std::optional<HeldPress>& Held() {
    static std::optional<HeldPress> held;
    return held;
}

// Something along the parents takes a press or a click.
bool TakesTaps(SceneObject* target) {
    return EventSystem::GetEventHandler(target, EventTriggerType::PointerDown) ||
           EventSystem::GetEventHandler(target, EventTriggerType::PointerClick);
}

// A line of a path or a point: a bare verb is refused when the script loads.
bool NamesSomething(const std::vector<std::string>& args, std::string& why) {
    if (!args.empty()) return true;
    why = "no path or point";
    return false;
}

// "tap <path>" or "tap <x> <y>"; a tap that reaches nothing says so.
const bool tapCommand = [] {
    Script::RegisterCommand("tap", [](const std::vector<std::string>& args, std::string& why) {
        if (args.empty()) {
            why = "no path or point";
            return false;
        }
        // Arguments that give a screen point are tried as a point first; whatever else is left is
        // joined into an object path.
        auto point = Script::ScreenPoint(args);
        SceneObject* target = nullptr;
        if (point) {
            auto hits = EventSystem::RaycastAll(*point);
            if (!hits.empty()) target = hits.front().gameObject.get();
        } else {
            std::string path = args[0];
            // The script line was split at spaces, so a path with spaces is put together again:
            // "Main", "Btn", "Ok" become "Main Btn Ok".
            for (size_t i = 1; i < args.size(); ++i) path += " " + args[i];
            target = SceneObject::Find(path);
            if (!target && SceneObject::FindIncludingInactive(path)) {
                why = "nothing there (inactive)";
                return false;
            }
        }
        if (!target) {
            why = "nothing there";
            return false;
        }
        // Past this check PressHandler cannot return null for the target, which the trace for a
        // point relies on when it asks for the full path.
        if (!TakesTaps(target)) {
            why = "nothing there takes a tap (" + target->FullPath() + ")";
            return false;
        }
        // A point names no object: the trace says which one took the finger.
        if (point) Script::Note(" -> " + EventSystem::PressHandler(target)->FullPath());
        return point ? EventSystem::TapAt(*point) : EventSystem::Tap(target);
    }, [](const std::vector<std::string>& args, std::string& why) {
        // Two numbers beyond the limit meant a point, not an object's path.
        if (Script::TwoNumbers(args)) return Script::ScreenPoint(args, why).has_value();
        return NamesSomething(args, why);
    });
    return true;
}();

// The path of a line's arguments (spaces allowed); "nothing there" and its like in `why`.
SceneObject* TargetOf(const std::vector<std::string>& args, std::string& why) {
    // The load-time check already refuses an empty line; this keeps args[0] valid whoever calls.
    if (args.empty()) {
        why = "no path";
        return nullptr;
    }
    std::string path = args[0];
    for (size_t i = 1; i < args.size(); ++i) path += " " + args[i];
    SceneObject* target = SceneObject::Find(path);
    if (!target) why = SceneObject::FindIncludingInactive(path) ? "nothing there (inactive)" : "nothing there";
    return target;
}

// "press <path>": the finger goes down and stays down; "lift <path>": it comes up over that path.
const bool pressCommands = [] {
    Script::RegisterCommand("press", [](const std::vector<std::string>& args, std::string& why) {
        SceneObject* target = TargetOf(args, why);
        if (!target) return false;
        if (!TakesTaps(target)) {
            why = "nothing there takes a press (" + target->FullPath() + ")";
            return false;
        }
        // The target exists and takes a press by now, so a refusal is reported as a finger still
        // held by an earlier "press".
        if (!EventSystem::Press(target)) {
            why = "a finger is already down";
            return false;
        }
        return true;
    }, NamesSomething);
    Script::RegisterCommand("lift", [](const std::vector<std::string>& args, std::string& why) {
        SceneObject* target = TargetOf(args, why);
        if (!target) return false;
        // Only the missing finger makes Lift fail. Lifting over an object other than the pressed
        // one succeeds and merely gives no click.
        if (!EventSystem::Lift(target)) {
            why = "nothing pressed";
            return false;
        }
        return true;
    }, NamesSomething);
    return true;
}();

// "drag <path> <dx> <dy>": the path (spaces allowed) and the move in screen pixels.
struct DragLine {
    std::string path;
    Vector2 delta;
};

// Serves both the check at load and the run, so the two accept the same lines.
std::optional<DragLine> ParseDrag(const std::vector<std::string>& args, std::string& why) {
    if (args.size() < 3) {
        why = "expected 'drag <path> <dx> <dy>'";
        return std::nullopt;
    }
    // The move is read from the end, since the path before it may have any number of words.
    auto delta = Script::ScreenPoint({args[args.size() - 2], args.back()}, why);
    if (!delta) {
        why = "the move " + why;
        return std::nullopt;
    }
    DragLine line{args[0], *delta};
    // Stops before the last two arguments: for "A", "B", "300", "0" only i = 1 passes i + 2 < 4,
    // which makes the path "A B".
    for (size_t i = 1; i + 2 < args.size(); ++i) line.path += " " + args[i];
    return line;
}

const bool dragCommand = [] {
    Script::RegisterCommand(
        "drag",
        [](const std::vector<std::string>& args, std::string& why) {
            auto line = ParseDrag(args, why);
            if (!line) return false;
            SceneObject* target = SceneObject::Find(line->path);
            if (!target) {
                why = SceneObject::FindIncludingInactive(line->path) ? "nothing there (inactive)" : "nothing there";
                return false;
            }
            // Drag itself returns true even when nobody handles the drag, so the missing handler
            // has to be reported here.
            if (!EventSystem::GetEventHandler(target, EventTriggerType::Drag)) {
                why = "nothing there takes a drag (" + target->FullPath() + ")";
                return false;
            }
            return EventSystem::Drag(target, {line->delta});
        },
        [](const std::vector<std::string>& args, std::string& why) { return ParseDrag(args, why).has_value(); });
    return true;
}();

// The overlap of two screen rectangles; none when they do not meet.
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    // The larger of the minimums and the smaller of the maximums: spans 0 to 100 and 60 to 200
    // give x0 = 60, x1 = 100 and a width of 40.
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Strictly less, so rectangles that only touch give an area of zero width or height and not
    // none.
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// A player works the object: a control that can react, an event trigger with a press, release or
// click entry, or another behaviour of its own that takes a press or a click.
bool Workable(SceneObject* obj) {
    for (auto& c : obj->components()) {
        Behaviour* b = c.get();
        if (!b || !b->IsAlive() || !b->isActiveAndEnabled()) continue;
        // The branches exclude each other: a Selectable that cannot react is not counted for its
        // press handlers, though another behaviour on the same object may still make it workable.
        if (auto* s = dynamic_cast<Selectable*>(b)) {
            if (s->CanReact()) return true;
        } else if (auto* t = dynamic_cast<EventTrigger*>(b)) {
            // The entries decide here, because Handles would say yes for any trigger, even one
            // with only drag entries.
            for (auto& e : t->triggers())
                if (e.eventID == EventTriggerType::PointerDown || e.eventID == EventTriggerType::PointerUp ||
                    e.eventID == EventTriggerType::PointerClick)
                    return true;
        } else if (Handles(b, EventTriggerType::PointerDown) || Handles(b, EventTriggerType::PointerClick)) {
            return true;
        }
    }
    return false;
}

// "reach <path>": every control under the path that shows takes a touch at its centre.
const bool reachCommand = [] {
    Script::RegisterCommand("reach", [](const std::vector<std::string>& args, std::string& why) {
        SceneObject* root = TargetOf(args, why);
        // With no root, TargetOf has already filled `why`.
        return root && EventSystem::Reach(root, why);
    }, NamesSomething, Script::Kind::Check);
    return true;
}();

}  // namespace

bool EventSystem::Drawn(const SceneObject* obj) {
    if (obj->destroyed() || !obj->activeSelf()) return false;
    for (auto& c : obj->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g && g->IsAlive() && g->isActiveAndEnabled()) return true;
    }
    // An object without a graphic of its own still counts as drawn through its children. Inactive
    // branches end at the first test of the recursive call.
    for (auto* ch : obj->transform().children())
        if (Drawn(ch)) return true;
    return false;
}

std::optional<Rect> EventSystem::VisibleArea(const SceneObject* obj) {
    // The object and all its parents, nearest first. The list is needed whole, as a scroll view's
    // viewport lies below the scroll view and has to be looked up among the objects passed on the
    // way.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = obj; o;) {
        chain.push_back(o);
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    const Vector2 screen = Canvas::ScreenSize();
    std::optional<Rect> area = Rect{0, 0, screen.x, screen.y};
    // A scroll view shows its content only inside its viewport (itself when it names none).
    for (const SceneObject* o : chain) {
        auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->IsAlive()) continue;
        RectTransform* view = scroll->viewport();
        // A viewport that is not on the chain does not hold this object, so it cuts nothing: a
        // scroll bar placed beside the viewport stays visible in full.
        if (!view || std::find(chain.begin(), chain.end(), view->gameObject()) == chain.end()) continue;
        // Each viewport narrows what the earlier ones left, so nested scroll views add up. The
        // loop ends at the first empty overlap, which keeps the dereference of `area` valid.
        area = Overlap(*area, view->ScreenRect());
        if (!area) break;
    }
    return area;
}

namespace {

// Some scroll view above the object shows it through its viewport.
bool InsideScrollView_EventSystem(const SceneObject* obj) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = obj; o;) {
        chain.push_back(o);
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    // The same viewport test as in VisibleArea, but asking only whether one applies, since an area
    // alone does not tell a scrolled cell from a control cut by the screen edge.
    return std::any_of(chain.begin(), chain.end(), [&](const SceneObject* o) {
        auto* scroll = o->GetComponent<ScrollRect>();
        RectTransform* view = scroll && scroll->IsAlive() ? scroll->viewport() : nullptr;
        return view && std::find(chain.begin(), chain.end(), view->gameObject()) != chain.end();
    });
}

}  // namespace

std::vector<EventSystem::Control> EventSystem::Controls(SceneObject* root) {
    std::vector<Control> found;
    // An inactive object ends its whole branch, while an active one that fails the control test is
    // still searched below, so a plain panel does not hide its buttons.
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (o->destroyed() || !o->activeSelf()) return;
        Canvas* canvas = nullptr;
        auto* r = o->GetComponent<RectTransform>();
        if (r && Workable(o) && EventSystem::Drawn(o) && CanvasesEnabled(o, &canvas) && CanvasGroup::AllowRaycasts(o) &&
            CanvasGroup::AllowInteraction(o)) {
            Vector2 centre = r->ScreenRect().center();
            // A list scrolls its cells into view; anything else off the screen is a control no
            // finger can get, and the reach check is to say so.
            if (InsideScrollView_EventSystem(o)) {
                auto area = VisibleArea(o);
                // The centre decides, not the overlap: a cell half scrolled out is left out once
                // its centre has left the viewport.
                if (area && area->Contains(centre)) found.push_back({o, centre});
            } else {
                found.push_back({o, centre});
            }
        }
        for (auto* ch : o->transform().children()) walk(ch);
    };
    if (root && root->activeInHierarchy()) walk(root);
    return found;
}

namespace {

bool Inside_EventSystem(const SceneObject* o, const SceneObject* root) {
    // Counts the root as inside itself. A null root holds nothing, so Reach without a
    // `passThrough` ignores no live hit.
    for (const SceneObject* p = o; p && root;) {
        if (p == root) return true;
        Transform* up = p->transform().parent();
        p = up ? up->gameObject() : nullptr;
    }
    return false;
}

}  // namespace

bool EventSystem::Reach(SceneObject* root, std::string& why, const SceneObject* passThrough) {
    const std::string top = root->FullPath();
    auto controls = Controls(root);
    std::string names, missed;
    for (auto& c : controls) {
        SceneObject* obj = c.object.get();
        if (!obj) continue;
        // Cuts the root's path and the slash after it: under "UI/Page", "UI/Page/Ok" loses 8
        // characters and becomes "Ok". For the root itself the start is capped at the length, the
        // rest is empty, and its plain name is used.
        std::string name = obj->FullPath().substr(std::min(top.size() + 1, obj->FullPath().size()));
        if (name.empty()) name = obj->name();
        const std::string at =
            std::to_string(std::lround(c.centre.x)) + " " + std::to_string(std::lround(c.centre.y));
        names += (names.empty() ? "" : ", ") + name + " (" + at + ")";
        auto hits = RaycastAll(c.centre);
        // Removes hits whose object is gone and those under `passThrough`, so the next element
        // behind a cover becomes the front one.
        std::erase_if(hits, [&](const RaycastResult& h) {
            return !h.gameObject || Inside_EventSystem(h.gameObject.get(), passThrough);
        });
        SceneObject* front = hits.empty() ? nullptr : hits.front().gameObject.get();
        // Handlers are compared, not objects, because the front hit is often a child: a label on a
        // button leads to the same handler as the button and counts as reaching it.
        if (front && PressHandler(front) == PressHandler(obj)) continue;
        std::string hit = front ? front->FullPath() : "nothing";
        // Misses are gathered rather than returned at the first, so one run names every control
        // that cannot be got.
        missed += (missed.empty() ? "" : "; ") + name + " at " + at + " takes " + hit;
    }
    Trace::Line("reach", top + ": " + std::to_string(controls.size()) + " controls: " + names);
    if (controls.empty()) {
        why = "no control there";
        return false;
    }
    if (!missed.empty()) {
        why = "out of a finger's reach: " + missed;
        return false;
    }
    return true;
}

SceneObject* EventSystem::PressHandler(SceneObject* target) {
    if (!target) return nullptr;
    if (SceneObject* press = GetEventHandler(target, EventTriggerType::PointerDown)) return press;
    return GetEventHandler(target, EventTriggerType::PointerClick);
}

SceneObject* EventSystem::PressHandlerAt(const Vector2& point) {
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : PressHandler(hits.front().gameObject.get());
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& point) {
    std::vector<RaycastResult> hits;
    // Counts active objects in the order they are visited, parents before children and across all
    // roots. A parent gets 1, its first child 2, that child's child 3 and the second child 4; the
    // higher number lies in front.
    int depth = 0;
    std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
        if (o->destroyed() || !o->activeSelf()) return;
        ++depth;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsAlive() || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
            Canvas* canvas = nullptr;
            // A true result guarantees a non-null canvas, which the sorting order below depends
            // on.
            if (!CanvasesEnabled(o, &canvas) || !CanvasGroup::AllowRaycasts(o)) continue;
            auto* r = g->rectTransform();
            if (!r || !r->ScreenRect().Contains(point) || !g->IsRaycastLocationValid(point)) continue;
            // The rectangle test alone would hit cells scrolled out of their viewport, whose
            // rectangles still contain the point.
            auto area = VisibleArea(o);
            if (!area || !area->Contains(point)) continue;
            hits.push_back({o, g, canvas->EffectiveSortingOrder(), depth});
        }
        for (auto* ch : o->transform().children()) walk(ch);
    };
    for (auto* root : SceneObject::RootObjects()) walk(root);
    // Sorting order outranks depth. Graphics on one object share both numbers, and the stable sort
    // leaves them in component order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::Execute(SceneObject* target, EventTriggerType kind, PointerEventData& data) {
    if (!target || !target->IsAlive()) return false;
    // Weak handles: a handler may remove components or destroy the object.
    std::vector<Ref<Behaviour>> refs;
    for (auto& c : target->components()) refs.emplace_back(c.get());
    // True as soon as one behaviour took the event; the others on the object still get it, with
    // the same `data` and whatever earlier handlers changed in it.
    bool handled = false;
    for (auto& ref : refs) {
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled() || !Handles(b, kind)) continue;
        try {
            // Dispatch stands on the left so that it runs each time; after `handled ||` it would
            // be skipped once one behaviour had answered.
            handled = Dispatch(b, kind, data) || handled;
        } catch (const std::exception& e) {
            Log::Exception("pointer handler on " + target->FullPath(), e);
            // A handler that threw did take the event, so it counts as handled and the remaining
            // behaviours still run.
            handled = true;
        }
    }
    return handled;
}

SceneObject* EventSystem::GetEventHandler(SceneObject* target, EventTriggerType kind) {
    // Starts at the target itself and stops at the nearest object with a live, enabled handler, so
    // a parent is reached only when nothing below it handles the kind.
    for (SceneObject* o = target; o;) {
        if (HasHandler(o, kind)) return o;
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

SceneObject* EventSystem::ExecuteHierarchy(SceneObject* target, EventTriggerType kind,
                                           PointerEventData& data) {
    SceneObject* handler = GetEventHandler(target, kind);
    // Only the found object runs the event; its parents do not get it as well.
    if (handler) Execute(handler, kind, data);
    return handler;
}

bool EventSystem::Tap(SceneObject* target) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    return PressAndRelease(target, DataFor(target));
}

bool EventSystem::Tap(const std::string& path) {
    SceneObject* obj = SceneObject::Find(path);
    if (!obj) {
        bool inactive = SceneObject::FindIncludingInactive(path) != nullptr;
        Log::Error("tap: " + path + (inactive ? " is inactive" : " not found"));
        return false;
    }
    return Tap(obj);
}

bool EventSystem::TapAt(const Vector2& point) {
    // The position stays the touched point, unlike Tap on an object, which uses the centre of its
    // rectangle.
    auto hits = RaycastAll(point);
    if (hits.empty() || !hits.front().gameObject) return false;
    PointerEventData d;
    d.position = d.pressPosition = point;
    d.pointerCurrentRaycast = hits.front();
    return PressAndRelease(hits.front().gameObject.get(), d);
}

bool EventSystem::Press(SceneObject* target) {
    if (Held() || !target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    PointerEventData d = DataFor(target);
    Ref<SceneObject> hit = target;
    SceneObject* press = ExecuteHierarchy(target, EventTriggerType::PointerDown, d);
    // The same fallback as in PressAndRelease, so a held press and a tap choose the same object.
    if (!press && hit) press = GetEventHandler(hit.get(), EventTriggerType::PointerClick);
    d.pointerPress = press;
    // Stored after the press handlers have run, with the data as they left it, for Lift to go on
    // from. A null `press` is stored too, so the finger counts as down.
    Held() = HeldPress{press, d};
    return true;
}

bool EventSystem::Lift(SceneObject* over) {
    if (!Held()) return false;
    HeldPress held = std::move(*Held());
    // Cleared before any handler runs, so a release or click handler already sees no finger down
    // and may call Press again.
    Held().reset();
    PointerEventData d = held.data;
    if (over && over->IsAlive()) {
        // Only the current position moves to the new object; `pressPosition` still tells where the
        // finger went down. With no live `over` the position of the press is kept.
        if (auto* r = over->GetComponent<RectTransform>()) d.position = r->ScreenRect().center();
        d.pointerCurrentRaycast.gameObject = over;
    }
    Ref<SceneObject> pressed = held.pressed;
    if (pressed) Execute(pressed.get(), EventTriggerType::PointerUp, d);
    // `over` is tested again because the release handler may have destroyed it.
    if (pressed && over && over->IsAlive() && GetEventHandler(over, EventTriggerType::PointerClick) == pressed.get())
        Execute(pressed.get(), EventTriggerType::PointerClick, d);
    return true;
}

bool EventSystem::IsPressing() {
    return Held().has_value();
}

void EventSystem::ResetPress() {
    Held().reset();
}

bool EventSystem::Drag(SceneObject* target, const std::vector<Vector2>& deltas) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    PointerEventData d = DataFor(target);
    // The handler is chosen once, and every step goes to it wherever the position moves. With none
    // found, no event is sent and the result is still true.
    Ref<SceneObject> dragged = GetEventHandler(target, EventTriggerType::Drag);
    d.pointerDrag = dragged;
    d.dragging = true;
    for (auto& delta : deltas) {
        // A drag handler may destroy its own object, after which the remaining steps have no
        // receiver.
        if (!dragged) break;
        d.delta = delta;
        // Steps add up: from 100, 50 the deltas 300, 0 and 0, 20 give 400, 50 and then 400, 70.
        d.position += delta;
        Execute(dragged.get(), EventTriggerType::Drag, d);
    }
    // The end of the drag is sent with `dragging` already false, and also when there were no
    // deltas.
    d.dragging = false;
    if (dragged) Execute(dragged.get(), EventTriggerType::EndDrag, d);
    return true;
}

SceneObject* EventSystem::currentSelectedGameObject() {
    return Selected().get();
}
void EventSystem::SetSelectedGameObject(SceneObject* obj) {
    Selected() = obj;
}

}  // namespace engine
