#pragma once
// A wave of a stage's spawner.

// placeholder: the wave's items, timing and events come with the spawn waves; this keeps the switch
// the player's guard time reads.
class SpawnWaveConfig {
public:
    bool UseGlobalHitRate = false;  // the wave uses the global hit rate, so the guard time applies
};
