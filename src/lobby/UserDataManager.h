#pragma once
// Builds every lobby cache from the player database after sign-in, in one fixed order: the
// inventory, then the role (with the new-day refresh), then everything that reads the role and the
// module-status records. Keeps no data of its own.
#include <any>
#include <functional>

#include "core/Singleton.h"
#include "engine/core/Routine.h"

class UserDataManager : public FrameWork::Singleton<UserDataManager> {
public:
    // `data` is not used. `callback` runs once the role, the module-status records and the lobby
    // caches up to the activities are built, before the part upgrades, the interstitial switch,
    // the turntable and the redeem-code switch. Nothing after the role runs when the last-login
    // request is refused.
    void InitAllUserData(const std::any& data = {}, const std::function<void()>& callback = nullptr);
    // Waits for the end of the frame, then starts the energy clock.
    engine::Routine InitEp();
};
