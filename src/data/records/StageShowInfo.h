#pragma once
// One show phase of a boss, set on the boss in the editor: the clip it plays and how long it lasts.
#include <memory>

#include "engine/assets/Assets.h"

class StageShowInfo {
public:
    std::shared_ptr<engine::AudioClip> audioClip;
    float stageShowDuration = 0;  // seconds
};
