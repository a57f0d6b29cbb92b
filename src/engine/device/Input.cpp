/*
 * Keeps the input state that game code polls, and changes it in one step per frame. Key and touch
 * setters only queue their events; BeginFrame turns the queues into the held, down and up sets and
 * the current touches, so queries see one steady picture until the next BeginFrame. The mouse
 * position is the exception and is written straight to the live state.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace engine {
namespace {
struct State_Input {
    std::set<KeyCode> held, down, up;
    std::vector<KeyCode> pendingPress, pendingHold, pendingRelease;
    std::vector<Touch> touches, pendingTouches;
    bool touchesPending = false;
    bool touchedThisFrame = false;
    Vector2 mouse{0, 0};
};
State_Input& St_Input() {
    static State_Input s;
    return s;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return St_Input().down.count(key) > 0;
}
void Input::Reset() {
    St_Input() = State_Input{};
}
bool Input::GetKey(KeyCode key) {
    // A pressed key enters down but not held, so both sets are checked; otherwise PressKey would
    // go unseen here.
    return St_Input().held.count(key) > 0 || St_Input().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return St_Input().up.count(key) > 0;
}
int Input::touchCount() {
    return static_cast<int>(St_Input().touches.size());
}
Touch Input::GetTouch(int index) {
    auto& t = St_Input().touches;
    // A bad index yields a default Touch, whose phase is Began, so callers should bound the index
    // by touchCount.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[index];
}
Vector2 Input::mousePosition() {
    return St_Input().mouse;
}
bool Input::anyTouchThisFrame() {
    return St_Input().touchedThisFrame;
}

void Input::PressKey(KeyCode key) {
    St_Input().pendingPress.push_back(key);
}
void Input::HoldKey(KeyCode key) {
    St_Input().pendingHold.push_back(key);
}
void Input::ReleaseKey(KeyCode key) {
    St_Input().pendingRelease.push_back(key);
}
void Input::SetTouches(const std::vector<Touch>& touches) {
    St_Input().pendingTouches = touches;
    St_Input().touchesPending = true;
}
void Input::SetMousePosition(const Vector2& p) {
    St_Input().mouse = p;
}

KeyCode Input::KeyFromName(const std::string& raw) {
    std::string name = raw;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name == "escape" || name == "back" || name == "esc") return KeyCode::Escape;
    if (name == "space") return KeyCode::Space;
    if (name == "return" || name == "enter") return KeyCode::Return;
    if (name == "leftshift" || name == "shift") return KeyCode::LeftShift;
    if (name == "mouse0") return KeyCode::Mouse0;
    // Relies on A to Z being consecutive in KeyCode: "u" gives A + 20, which is U.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    return KeyCode::None;
}

void Input::BeginFrame() {
    auto& s = St_Input();
    s.down.clear();
    // A press last frame is released now.
    s.up.clear();
    // Releases run before holds, whatever order they were queued in: releasing and holding a held
    // key in one frame reports both up and down and leaves it held.
    for (auto k : s.pendingRelease) {
        if (s.held.erase(k)) s.up.insert(k);
    }
    for (auto k : s.pendingPress) s.down.insert(k);
    for (auto k : s.pendingHold) {
        if (!s.held.count(k)) s.down.insert(k);
        s.held.insert(k);
    }
    s.pendingPress.clear();
    s.pendingHold.clear();
    s.pendingRelease.clear();
    s.touchedThisFrame = false;
    if (s.touchesPending) {
        s.touches = s.pendingTouches;
        s.touchesPending = false;
        // Supplying an empty list clears the touches without counting as a touch.
        s.touchedThisFrame = !s.touches.empty();
    } else {
        // Ended touches go away; began ones become stationary.
        std::erase_if(s.touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (auto& t : s.touches) {
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
            t.deltaPosition = {0, 0};
        }
    }
}

}  // namespace engine
