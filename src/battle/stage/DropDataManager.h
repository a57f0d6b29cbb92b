#pragma once
// Battle drops. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the drops come with stage play.
class DropDataManager : public FrameWork::Singleton<DropDataManager> {
public:
    bool Init() { return true; }
};
