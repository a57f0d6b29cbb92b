/*
 * Keeps the stage-wide hit chance: InitData copies the curve parameters and starts a coroutine,
 * which waits for the local player's weapon and then adjusts the copies once. GetHitRate combines
 * elapsed time and the count of firing front-line bots into a percent, leaving T and the raw
 * chance behind for other readers. InitData has to run before the chance means anything, since the
 * parameters start at 0.
 */
#include "battle/weapons/GlobalHitRateManager.h"

#include <cmath>
#include <limits>
#include <string>

#include "armory/WeaponData.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/StaticValueManager.h"
#include "data/records/ActorRecords.h"
#include "data/records/StageRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// The curves' constant: the tuning was made with this value, not with pi.
constexpr double kPi = 3.1416;

// Without a level manager the battle counts as begun at 0 on the game clock.
float BattleStartTime() {
    const PVELevelManager* lm = PVELevelManager::Instance();
    return lm ? lm->GameStartTime() : 0;
}

// A wave index outside the list counts as a wave that does not use the chance.
bool CurrentWaveUsesGlobalHitRate() {
    const TaskLevel* level = TaskLevel::Instance();
    if (!level) return false;
    const int wave = level->CurEventID;
    return wave >= 0 && wave < static_cast<int>(level->waves.size()) && level->waves[wave].UseGlobalHitRate;
}

}  // namespace

// --- per stage ---

void GlobalHitRateManager::InitData() {
    const SectionManager& section = SectionManager::Instance();
    _stageLevelInfo = section.stageLevel;
    _playerWeapon = LocalMasterWeapon();
    startTime = BattleStartTime();
    const Wexlo::StageLevel empty;  // no stage: every curve parameter 0
    const Wexlo::StageLevel& s = _stageLevelInfo ? *_stageLevelInfo : empty;
    time_0 = s.time_0, time_1 = s.time_1, time_2 = s.time_2, time_3 = s.time_3, time_4 = s.time_4, time_5 = s.time_5;
    enemy_0 = s.enemy_0, enemy_1 = s.enemy_1, enemy_2 = s.enemy_2, enemy_3 = s.enemy_3;
    guardtime = s.guardtime;
    StartCoroutine(AdjustWhenWeaponReady(++_generation));
}

// The generation is compared again after each wait, so a coroutine from an earlier InitData ends
// without adjusting the new stage's parameters.
engine::Routine GlobalHitRateManager::AdjustWhenWeaponReady(int generation) {
    while (!_playerWeapon) {
        co_await engine::NextFrame();
        if (generation != _generation) co_return;
        _playerWeapon = LocalMasterWeapon();
    }
    if (generation == _generation) AdjustForWeaponPower();
}

void GlobalHitRateManager::AdjustForWeaponPower() {
    const HWeapon* weapon = _playerWeapon.get();
    const WeaponData* owned = weapon ? weapon->Detail().get() : nullptr;
    if (!owned || !_stageLevelInfo) return;
    const float power = static_cast<float>(owned->power.Value());
    // A weapon at or above the stage's firepower leaves the curves alone.
    if (!(_stageLevelInfo->fire > power)) return;
    const float grow = StaticValueManager::Instance().GetStaticValue(StaticType::WeaponPowerGrow);
    // With fire 120, power 100, grow 50 and power_revise 0.5, d is 20 / 50 * 0.5 = 0.2: time_0
    // rises by 0.2, while time_1, guardtime and time_4 shrink to 80 percent.
    const float d = (_stageLevelInfo->fire - power) / grow * _stageLevelInfo->power_revise;
    time_0 += d;
    time_1 = (1 - d) * time_1;
    guardtime = (1 - d) * guardtime;
    time_4 = (1 - d) * time_4;
    startTime = d * time_1;  // replaced, not shifted: T then counts from near the clock's start
}

// --- the chance ---

int GlobalHitRateManager::GetHitRate() {
    const float now = engine::Time::time();
    // Returns before T and _hitChance are touched, so both keep their last values through the
    // guard time.
    if (now - BattleStartTime() < guardtime) return 0;
    T = now - startTime;
    const int n = FiringFrontLineBots();
    const double t = T;
    // At t equal to time_4 the arctangent is 0 and the bracket 0.5. With t and time_4 30, time_1
    // 10, time_2 0.4 and time_3 0.1, a is 0.5 * 0.75 * 0.4 + 0.1 = 0.25.
    const double a = (std::atan((t - time_4) * time_5) / kPi + 0.5) * t / (t + time_1) * time_2 + time_3;
    const double b = (std::atan((n - enemy_0) * static_cast<double>(enemy_1)) / kPi + 0.5) * enemy_2 + enemy_3 + 1;
    _hitChance = a * b;
    return ToPercent(_hitChance);
}

int GlobalHitRateManager::ToPercent(double chance) {
    const double percent = std::trunc(chance * 100);
    // NaN must go first: it fails both range comparisons and would reach the cast, which is
    // undefined for it.
    if (std::isnan(percent)) return 0;
    if (percent <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (percent >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(percent);
}

void GlobalHitRateManager::ShowRate() {
    if (!CurrentWaveUsesGlobalHitRate()) return;
    const bool guarded = engine::Time::time() - BattleStartTime() < guardtime;
    const int percent = GetHitRate();
    engine::Trace::Line("battle", "hit percent " + std::to_string(percent) +
                                      (guarded ? " (guard time)" : " at " + std::to_string(static_cast<int>(T)) + " s"));
}

// --- helpers ---

HWeapon* GlobalHitRateManager::LocalMasterWeapon() {
    // A missing link anywhere in the chain gives null, which keeps AdjustWhenWeaponReady waiting.
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    Wexlo::AIAgent* agent = local ? local->AIAgent() : nullptr;
    PVEWeaponManager* weapons = agent ? agent->_weaponManager.get() : nullptr;
    return weapons ? weapons->MasterWeapon() : nullptr;
}

int GlobalHitRateManager::FiringFrontLineBots() {
    int n = 0;
    for (const auto& ref : Pawn::AlivedPawns()) {
        const Pawn* pawn = ref.get();
        const auto* bot = pawn ? dynamic_cast<const BotAgent*>(pawn->AIAgent()) : nullptr;
        if (bot && bot->_botAIConfig && bot->_botAIConfig->fAttackPriority == 1 && bot->IsFiring) ++n;
    }
    return n;
}
