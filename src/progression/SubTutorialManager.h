#pragma once
// The side tutorials. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the side tutorials come with progression.
class SubTutorialManager : public FrameWork::Singleton<SubTutorialManager> {
public:
    void Init() {}
};
