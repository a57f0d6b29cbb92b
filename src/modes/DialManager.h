#pragma once
// The lucky turntable. Only the call of the user-data build exists so far.
#include "core/Singleton.h"

// placeholder: the turntable rows of "Dial" come with the game modes.
class DialManager : public FrameWork::Singleton<DialManager> {
public:
    void InitDialData() {}
};
