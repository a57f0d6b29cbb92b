#pragma once
// The stage-wide chance that an enemy bullet hits the player: it grows with the time since the
// stage began and with the number of front-line enemies firing, along two arctangent curves read
// from the stage level; a guard time keeps it at 0, and a player weapon weaker than the stage asks
// moves the curves so the chance rises sooner.
#include "core/Singleton.h"
#include "engine/core/Object.h"

class HWeapon;

namespace Wexlo {
class StageLevel;
}

class GlobalHitRateManager : public FrameWork::Singleton<GlobalHitRateManager> {
public:
    static GlobalHitRateManager& GetInstance() { return Instance(); }

    // --- per stage ---
    // Reads the current stage level and the player's master weapon, then adjusts the curves once
    // that weapon exists.
    void InitData();

    // --- the chance ---
    // The hit percent for enemy fire; 0 during the guard time. Not limited to 0..100.
    int GetHitRate();
    // Refreshes the chance in a wave that uses it; the percent only goes to the trace.
    void ShowRate();

    // The chance as a whole percent: truncated; NaN gives 0 and the rest is held to the int range.
    static int ToPercent(double chance);

    // --- the curves (columns of the stage level; time_0 also scales the bots' timers) ---
    float time_0 = 0, time_1 = 0, time_2 = 0, time_3 = 0, time_4 = 0, time_5 = 0;
    float enemy_0 = 0, enemy_1 = 0, enemy_2 = 0, enemy_3 = 0;
    float startTime = 0;  // game time the time curve counts from
    float guardtime = 0;  // seconds after the stage start without hits
    float T = 0;          // time on the curve at the last computation

    double HitChance() const { return _hitChance; }
    const Wexlo::StageLevel* StageLevelInfo() const { return _stageLevelInfo; }

private:
    friend class FrameWork::Singleton<GlobalHitRateManager>;
    GlobalHitRateManager() = default;

    // The weapon-power adjustment: only for an owned weapon below the stage's firepower.
    void AdjustForWeaponPower();
    engine::Routine AdjustWhenWeaponReady(int generation);
    static HWeapon* LocalMasterWeapon();
    static int FiringFrontLineBots();

    double _hitChance = 0.1;
    const Wexlo::StageLevel* _stageLevelInfo = nullptr;
    engine::Ref<HWeapon> _playerWeapon;
    int _generation = 0;  // a newer InitData ends the older adjustment wait
};
