#pragma once
// The piggy bank. Only the start-up call and the top bar's gold pig button exist so far.
#include <functional>

#include "core/Singleton.h"
#include "data/records/StageRecords.h"

enum class E_AtmState { None = 0, Unlock = 1, Half = 2, Full = 3, CountDown = 4 };

// placeholder: the piggy bank comes with the store.
class ATMManager : public FrameWork::Singleton<ATMManager> {
public:
    bool Init() { return true; }
    // Called by UserDataManager after sign-in; the piggy bank's record 305 is not read yet.
    void InitAtmData() {}
    // Opens "GoldPigPopPage" with [state].
    void PopATM(bool isAuto, E_AtmState state);
    // Puts a won stage's diamonds into the bank and runs `callback` once the bank is stored.
    // placeholder: the bank's record comes with the store; the callback runs at once.
    void AtmAward(const Wexlo::StageLevel& /*stageLevel*/, const std::function<void()>& callback) {
        if (callback) callback();
    }
};
