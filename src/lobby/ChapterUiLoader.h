#pragma once
// The screen bundles of every chapter the player can reach, loaded before the lobby shows: the
// chapter-aware form of the resource layer's one-chapter load, kept here because it reads the stage
// progress, which sits above the resource layer.
#include <functional>

#include "engine/core/Routine.h"

class ChapterUiLoader {
public:
    // Loads "ui/outgame" (or "ui/ingame") + chapter as Temp for every downloaded chapter from 2 to the
    // newest unlocked one. `suc` runs once, after every load it asked for has finished (at the end of
    // the first frame when none was needed).
    static engine::Routine LoadUnlockedChapters(std::function<void()> suc, bool isInGame);
};
