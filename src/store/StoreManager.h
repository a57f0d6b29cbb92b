#pragma once
// The store. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: goods and purchases come with the store.
class StoreManager : public FrameWork::Singleton<StoreManager> {
public:
    bool Init() { return true; }
};
