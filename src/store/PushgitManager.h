#pragma once
// Offer pushes and their cool-downs. Only the start-up call exists so far.
#include <cstdint>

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

    // --- login offers ---
    // placeholder: the login offer comes with the offers; nothing to raise yet.
    void FirstLogin() {}
    // Starts the cool-down of an offer.
    // placeholder: the offer cool-downs come with the offers.
    void SetTime(int /*id*/) {}

    // The server date, in UTC seconds; 0 (1970-01-01) until it is known.
    // placeholder: the server date comes with the offers; until then never known.
    int64_t _dateTime = 0;
    float _vipTimeCD = 0;  // seconds between VIP offers

private:
    void Update();
};
