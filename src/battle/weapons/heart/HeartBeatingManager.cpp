/*
 * Turns a heart rate into a state and a row of effects, and passes that row to the local player's
 * rifle. Init loads the thresholds and rows before the first Update. Outside a held breath, Update
 * lets ChangState pick the state again from RealHeartBeatValue, so changing that rate is enough to
 * change the state. A held breath fixes the rate until PlayerHoldBreathEnd picks a state and
 * schedules HoldUpEnd, which sets the rate that follows a hold.
 */
#include "battle/weapons/heart/HeartBeatingManager.h"

#include <string>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered_HeartBeatingManager =
    engine::ComponentRegistry::Register<HeartBeatingManager>("HeartBeatingManager");

const char* StateName_HeartBeatingManager(HeartSta sta) {
    switch (sta) {
        case HeartSta::Clam: return "calm";
        case HeartSta::Nervous: return "nervous";
        case HeartSta::Panic: return "panic";
        case HeartSta::HoldBreath: return "hold";
    }
    return "?";
}

AIPlayerBase* LocalPlayerAgent() {
    ActionController* pawn = Wexlo::ActorManager::Instance().LocalPlayer();
    return pawn ? dynamic_cast<AIPlayerBase*>(pawn->AIAgent()) : nullptr;
}

// The cast also accepts guns built on Weapon_Snipe, such as the shotgun. Any other gun gives null,
// as does a missing agent or weapon.
Weapon_Snipe* ScopedRifleOf(AIPlayerBase* agent) {
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    return weapons ? dynamic_cast<Weapon_Snipe*>(weapons->MasterWeapon()) : nullptr;
}
}  // namespace

void HeartBeatingManager::Awake() {
    _instance = this;
    // Invoke is given this same name, so the method has to be registered before
    // PlayerHoldBreathEnd can schedule it.
    RegisterMethod("HoldUpEnd", [this] { HoldUpEnd(); });
    Init();
}

void HeartBeatingManager::OnDestroy() {
    // A newer manager may have taken the slot in its own Awake, and that one is kept.
    if (_instance.get() == this) _instance = nullptr;
}

void HeartBeatingManager::Init() {
    auto rows = Wexlo::DAO<Wexlo::Pulse>::GetAllInfos("Pulse");
    const std::vector<const Wexlo::Pulse*> pulse = rows ? *rows : std::vector<const Wexlo::Pulse*>{};
    // Fields by position; a short table stops at its first missing row and loads no effect rows.
    int* const ints[] = {&HeightBeat, &LowBeat, &Rsecond};
    for (size_t i = 0; i < 11; ++i) {
        if (i >= pulse.size()) {
            engine::Log::Error("Pulse has " + std::to_string(pulse.size()) + " rows, 11 needed");
            _hsta = HeartSta::Clam;
            return;
        }
        const int v = pulse[i]->value;
        // The row's position decides which field it fills. Rows 3, 7 and 10 hold hundredths, so a
        // value of 35 becomes 0.35.
        switch (i) {
            case 0: case 1: case 2: *ints[i] = v; break;
            case 3: readuceValue = v / 100.0f; break;
            case 4: nervousValue = v; break;
            case 5: panicValue = v; break;
            case 6: holdbreath = v; break;
            case 7: holdbreathWave = v / 100.0f; break;
            case 8: hbendUptime = static_cast<float>(v); break;
            case 9: hbendUpValue = v; break;
            case 10: wave = v / 100.0f; break;
        }
    }
    _hsta = HeartSta::Clam;
    if (auto effects = Wexlo::DAO<Wexlo::PulseEffect>::GetAllInfos("PulseEffect"))
        for (const Wexlo::PulseEffect* row : *effects) PulseEffectDict[row->id] = *row;
    SelectRow(HeartSta::Clam);
}

HeartSta HeartBeatingManager::WhichHeartSta() const {
    // Both tests are strict, matching ChangState: with thresholds of 90 and 120, a rate of 90 is
    // calm, 120 nervous and 121 panic.
    if (RealHeartBeatValue > panicValue) return HeartSta::Panic;
    if (RealHeartBeatValue > nervousValue) return HeartSta::Nervous;
    return HeartSta::Clam;
}

void HeartBeatingManager::SelectRow(HeartSta sta) {
    // Row ids are one above the state's number. A state without a row keeps the row chosen before.
    auto it = PulseEffectDict.find(static_cast<int>(sta) + 1);
    if (it != PulseEffectDict.end()) _curPulseEffect = it->second;
}

// --- the frame step ---

void HeartBeatingManager::Update() {
    if (!PVEUIManager::Instance()) return;
    const HeartSta before = _hsta;
    const int shownBefore = HeatBeatValue;
    switch (_hsta) {
        case HeartSta::Clam:
            HeatBeatValue = RealHeartBeatValue;
            // The floor is written to the real rate too, so a falling rate builds up no debt below
            // LowBeat.
            if (RealHeartBeatValue <= LowBeat) RealHeartBeatValue = HeatBeatValue = LowBeat;
            ChangState();
            break;
        case HeartSta::Nervous:
            HeatBeatValue = RealHeartBeatValue;
            ChangState();
            break;
        case HeartSta::Panic:
            HeatBeatValue = RealHeartBeatValue;
            if (RealHeartBeatValue >= HeightBeat) RealHeartBeatValue = HeightBeat;
            ChangState();
            break;
        case HeartSta::HoldBreath: HoldStep(); break;
    }
    if (_hsta != before || HeatBeatValue != shownBefore)
        engine::Trace::Line("battle", std::string("heart ") + StateName_HeartBeatingManager(_hsta) + " " +
                                          std::to_string(HeatBeatValue));
}

void HeartBeatingManager::ChangState() {
    if (AIPlayerBase* local = LocalPlayerAgent()) player = local;
    PVEWeaponManager* weapons = player ? player->_weaponManager.get() : nullptr;
    if (!weapons || !weapons->MasterWeapon()) return;
    Weapon_Snipe* rifle = ScopedRifleOf(player.get());
    const int r = RealHeartBeatValue;
    if (r < 0) return;
    if (r <= nervousValue) {
        _hsta = HeartSta::Clam;
        SelectRow(_hsta);
        if (rifle) rifle->HbResertReloadTime(1);
    } else if (r <= panicValue) {
        _hsta = HeartSta::Nervous;
        SelectRow(_hsta);
        if (rifle) rifle->HbResertReloadTime(0.9f);
    } else {
        _hsta = HeartSta::Panic;
        SelectRow(_hsta);
    }
    // The row is sent even when the state is the same, so a rifle equipped in the meantime picks
    // it up without an event of its own.
    if (rifle) rifle->HbResretWaggle(_curPulseEffect);
}

void HeartBeatingManager::HoldStep() {
    // IsRanHB makes this run once per hold, so the reload time is scaled a single time: with
    // thresholds of 90 and 120, a hold rate of 100 gives 0.9.
    if (!IsRanHB) {
        RealHeartBeatValue = holdbreath;
        player = LocalPlayerAgent();
        const float factor = RealHeartBeatValue > panicValue ? 0.8f : RealHeartBeatValue > nervousValue ? 0.9f : 1.0f;
        if (Weapon_Snipe* rifle = ScopedRifleOf(player.get())) rifle->HbResertReloadTime(factor);
        IsRanHB = true;
    }
    HeatBeatValue = RealHeartBeatValue;
}

void HeartBeatingManager::PlayerHoldBreathEnd() {
    _hsta = WhichHeartSta();
    // Cleared so that the next hold sets its rate and scales the reload time again.
    IsRanHB = false;
    engine::Trace::Line("battle", std::string("heart ") + StateName_HeartBeatingManager(_hsta) + " " +
                                      std::to_string(HeatBeatValue) + " after the hold");
    Invoke("HoldUpEnd", hbendUptime);
}

void HeartBeatingManager::HoldUpEnd() {
    // Only the rate is set here; outside a new hold, the next ChangState moves the state to match.
    RealHeartBeatValue = hbendUpValue;
    engine::Trace::Line("battle", "heart jumps to " + std::to_string(hbendUpValue));
}
