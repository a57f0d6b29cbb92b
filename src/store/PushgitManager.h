#pragma once
// Offer pushes and their cool-downs. Only the start-up call exists so far.
#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"

class PushgitManager : public FrameWork::Singleton<PushgitManager> {
public:
    // Hooks the per-frame update to the app root; a completed token.
    FrameWork::LoadToken Init();

    // --- after sign-in (called by UserDataManager) ---
    // placeholder: the offer countdowns 605 and 606 and the offer-push cool-down come with the offers.
    void InitPushTime() {}
    void Refash() {}

    // --- offer triggers ---
    // The player leaves the weapon shop for the weapon display.
    // placeholder: the coin-package offer trigger comes with the offers.
    void CoinPackback() {}

    // True while the unlimited-energy offer runs.
    // placeholder: the unlimited-energy offer comes with the offers; never running yet.
    bool IsMaxEp() const { return false; }

    float _vipTimeCD = 0;  // seconds between VIP offers

private:
    void Update();
};
