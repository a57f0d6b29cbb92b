#pragma once
// The lobby's 3D player and weapon viewers. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the viewers come with the arsenal.
class Player3DManager : public FrameWork::Singleton<Player3DManager> {
public:
    void Init() {}
};
