#pragma once
// The battle's game-end flag and events. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the battle events come with stage play.
class PVEGameEvents : public FrameWork::Singleton<PVEGameEvents> {
public:
    void Init() { IsGameEnd = false; }

    bool IsGameEnd = false;  // the running battle has ended
};
