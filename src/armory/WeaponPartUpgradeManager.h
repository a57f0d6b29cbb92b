#pragma once
// Timed weapon-part upgrades. Only what the app frame calls exists so far.
#include "core/Singleton.h"

class WeaponPartUpgradeManager : public FrameWork::Singleton<WeaponPartUpgradeManager> {
public:
    // Hooks the per-frame update to the app root.
    void Init();
    // Re-bases every running upgrade on the clock (after a return from the background).
    void ResetTime();
    // Called by UserDataManager after sign-in.
    // placeholder: resuming the timed part upgrades comes with the arsenal.
    void InitUpgradeTime() {}

private:
    void Update();
};
