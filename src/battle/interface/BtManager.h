#pragma once
// Adrenaline mode (bullet time) of the local player: the scope opens in slow motion, the player
// takes no damage, shots cost nothing and kill outright, three shots at most, 20 s (25 s with a
// bolt action) of real time. One manager per battle scene.
#include <map>

#include "data/records/WeaponRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class AIPlayerBase;
namespace engine {
class Fields;
}

class BtManager : public engine::Behaviour {
public:
    // --- the recorded manager; every reader goes through these, a missing one reads "off" ---
    static BtManager* Instance() { return _instance.get(); }
    static bool IsInBt() { return _instance && _instance->_isInBt; }
    static bool IsShowbtbtn() { return _instance && _instance->_isshowbtbtn; }
    static void IsShowbtbtn(bool shown) {
        if (_instance) _instance->_isshowbtbtn = shown;
    }
    int CurbtValue() const { return _curbtValue; }
    bool isInBt() const { return _isInBt; }

    // --- the mode ---
    // The gauge fills and the button shows.
    void Adrenaline();
    // False when refused: no full gauge, no player or weapon, or a reload.
    bool OpenBtState();
    void QuitBtState();
    void ReduceBtBullet();
    void UseBtBullet();
    void OnbtValueChange(int /*ChangeValue*/) {}
    void AniendBt();
    void OpenScoper();
    void Hide() { CanAddBtValue = true; }
    static int CaculeReduceNum(float a);
    void AliveEnemySelfBlur();
    void ClearBtCount() { BtUseCount = 0; }
    int BtUse() const { return BtUseCount; }
    const Wexlo::PulseEffect* CurPulseEffect() const { return _curPulseEffect; }

    BtManager();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    float btlastTime = 20;  // seconds of real time the open mode lasts
    float _btlastTimer = 0;
    float btCdTime = 2, _btCdTimer = 0;  // never read
    int FullBtValue = 3;
    float perValueTimer = 4;  // scale of the empty gauge drawn at the end
    float perVtimer = 0, startpertimer = 0;
    bool perValueCounting = false;  // nothing starts it
    float startBtTime = 0;          // real clock when the countdown began
    bool CanOpenbt = false;
    engine::Ref<AIPlayerBase> player;
    std::map<int, const Wexlo::PulseEffect*> PulseEffectDict;
    engine::Color two{1, 1, 1, 1}, three{1, 0.8f, 0, 1};  // empty, and full or running gauge
    int btbullet = 3;  // shots left
    int bulletskillid = 0;
    int BtUseCount = 0;
    bool CanAddBtValue = true;
    bool isincd = false, canAddValue = false, PreParBt = false;  // never read
    bool siStartTimerLast = false;  // the countdown runs

    bool _isInBt = false;  // the mode runs; read through IsInBt()
    bool _isshowbtbtn = false;
    int _curbtValue = 0;

private:
    const Wexlo::PulseEffect* _curPulseEffect = nullptr;

    static inline engine::Ref<BtManager> _instance;
};
