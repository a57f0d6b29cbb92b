#pragma once
// Battle bots. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the bots come with stage play.
class BattleBotManager : public FrameWork::Singleton<BattleBotManager> {
public:
    void Init() {}
};
