#pragma once
// One reset between the tests of a program, so a program run whole passes as each test does alone:
// before every test but the first, the engine goes back to a fresh run (every object, the app root
// too, destroyed; routines ended; clocks, input and scenes restarted), then the resets added here
// run in the order they were added (the game's: managers and the lists and caches kept with them,
// bus, the flags and knobs in open statics), and last the engine's other state (bundles, resources,
// templates, animator controllers, movies, lighting, folders, settings, device values, random draws,
// host, blit, sound and particle records, log and trace).
#include <functional>

namespace testsupport {

void AddReset(std::function<void()> reset);

}  // namespace testsupport
