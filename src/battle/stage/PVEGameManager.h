#pragma once
// The battle's game manager. Only the start-up call exists so far.
#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"

class PVEGameManager : public FrameWork::Singleton<PVEGameManager> {
public:
    // A completed token.
    FrameWork::LoadToken Init();
    // Drops the buffs that carry over between battles.
    // placeholder: the battle buffs come with stage play; none to drop yet.
    void ClearGlobalBuff();
};
