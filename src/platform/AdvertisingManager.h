#pragma once
// Rewarded videos and interstitials. Only the start-up call exists so far.
#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"

class AdvertisingManager : public FrameWork::Singleton<AdvertisingManager> {
public:
    // Hooks the per-frame update to the app root; a completed token.
    FrameWork::LoadToken Init();

    // --- after sign-in (called by UserDataManager) ---
    // placeholder: the advert countdowns and the interstitial switch (record 401) come with the
    // platform bridges.
    void InitAdTime() {}
    void InitInsertInvalidate() {}

private:
    void Update();
};
