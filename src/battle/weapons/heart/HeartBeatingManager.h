#pragma once
// The player's heart rate in battle and its state (calm, nervous, panic, holding the breath); the
// state's "PulseEffect" row sets the scope's breathing sway. One per battle scene, created before
// the player's weapons, reached through Instance().
#include <map>

#include "data/records/WeaponRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AIPlayerBase;

enum class HeartSta { Clam = 0, Nervous = 1, Panic = 2, HoldBreath = 3 };

class HeartBeatingManager : public engine::Behaviour {
public:
    static HeartBeatingManager* Instance() { return _instance.get(); }
    const Wexlo::PulseEffect& CurPulseEffect() const { return _curPulseEffect; }

    // Reads "Pulse" by position and "PulseEffect" by id; run when created.
    void Init();
    HeartSta WhichHeartSta() const;
    void SetHeartSta(HeartSta sta) { _hsta = sta; }
    void PlayerHoldBreath() { _hsta = HeartSta::HoldBreath; }
    // A hold ended: the state follows the rate, and hbendUptime later the rate jumps.
    void PlayerHoldBreathEnd();
    void HoldUpEnd();
    // Reactions to shots and hits: they leave the rate alone.
    void RadomValueWithRange(int /*a*/, float /*b*/, float /*c*/) {}
    void ChangeHeatBeating(int /*a*/) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    HeartSta _hsta = HeartSta::Clam;
    int RealHeartBeatValue = 0;  // the model's rate
    int HeatBeatValue = 0;       // the rate the battle screen shows
    int HeightBeat = 0, LowBeat = 0;  // panic ceiling, calm floor
    int Rsecond = 0;
    float readuceValue = 0;
    int nervousValue = 11, panicValue = 70;  // above: nervous, panic
    int holdbreath = 5;          // the rate while the breath is held
    float holdbreathWave = 0;
    float hbendUptime = 1;       // seconds of game time from a hold's end to the jump
    int hbendUpValue = 30;       // the rate the jump sets
    float wave = 0;
    bool IsRanHB = false;        // the current hold has been entered
    engine::Ref<AIPlayerBase> player;
    std::map<int, Wexlo::PulseEffect> PulseEffectDict;

private:
    // Picks the state from the rate and hands its row to the player's scoped rifle.
    void ChangState();
    void HoldStep();
    // The row for a state, when the table has it.
    void SelectRow(HeartSta sta);

    Wexlo::PulseEffect _curPulseEffect;
    static inline engine::Ref<HeartBeatingManager> _instance;
};
