#pragma once
// Adrenaline mode (bullet time) of the local player.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// placeholder: adrenaline mode (its gauge, slow motion, three free shots, its end) comes with the
// adrenaline button; the mode never opens yet.
class BtManager : public engine::Behaviour {
public:
    static BtManager* Instance() { return _instance.get(); }
    void Awake() override { _instance = this; }

    // Opens the mode when the gauge is full; false when it did not open.
    static bool OpenBtState() { return false; }
    static void QuitBtState() { isInBt = false; }

    static inline bool isInBt = false;        // the mode runs
    static inline bool isShowbtbtn = false;  // the adrenaline button is shown

private:
    static inline engine::Ref<BtManager> _instance;
};
