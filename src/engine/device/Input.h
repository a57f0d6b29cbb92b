#pragma once
// Keys, touches and the pointer, fed by the program's script and by tests.
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

enum class KeyCode {
    None, Escape, Space, Return, LeftShift, Mouse0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // --- read by the game ---
    static bool GetKeyDown(KeyCode key);  // true in exactly one frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition();
    static bool anyTouchThisFrame();

    // --- driven by scripts and tests: take effect at the next frame's input step ---
    static void PressKey(KeyCode key);    // down then up: one frame of GetKeyDown
    static void HoldKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetTouches(const std::vector<Touch>& touches);
    static void SetMousePosition(const Vector2& p);
    static KeyCode KeyFromName(const std::string& name);  // "escape", "back", "u", ...

    // Frame loop step 2.
    static void BeginFrame();
    // Tests: nothing held, pressed or touched (Engine::Reset).
    static void Reset();
};

}  // namespace engine
