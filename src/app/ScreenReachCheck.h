#pragma once
// A check the program turns on for its tests (--check-reach): each time a screen comes on top (a
// page, a pop-up, the battle screen, the wait view) or a new tutorial step shows over it, once it
// has finished its entry, every control it shows must take a finger at its own centre, as a
// script's "reach" line asks. A step that covers the whole screen on purpose, so that only what it
// leaves open takes touches, is checked on its own and looked through when the screen under it is;
// a step that covers parts only (a pointer, a note) is no excuse for what it covers. Each check
// counts with the script's checks (a failed one fails the run); failures go to the trace and to the
// log (standard error).
class ScreenReachCheck {
public:
    // Hooks the check into the end of every frame; once is enough.
    static void Enable();

private:
    // One frame's look, at the frame's end.
    static void AfterFrame();
};
