#pragma once
// One reset between the tests of a program, so a program run whole passes as each test does alone:
// before every test but the first, the engine goes back to a fresh run (every object, the app root
// too, destroyed; routines ended; clocks, input and scenes restarted), then the resets added here
// run in the order they were added (the game's: managers and their caches, bus, the root's flags),
// and last the engine's other state (bundles, resources, templates, folders, settings, device values, random
// draws, host, sound and particle records, log and trace).
#include <functional>

namespace testsupport {

void AddReset(std::function<void()> reset);

}  // namespace testsupport
