#pragma once
// The stage being played, handed from the mission map to the battle. Only the start-up call exists
// so far.
#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"

// placeholder: the current stage (`stage`, `subLevelId`) comes with stage play.
class SectionManager : public FrameWork::Singleton<SectionManager> {
public:
    // A completed token; nothing else to set up.
    FrameWork::LoadToken Init();
};
