/*
 * Keeps the combo counter beside the battle record and updates both on every reported kill, while
 * an event clears one of the two head-shot series.
 */
#include "battle/stage/BattleDataManager.h"

#include <algorithm>

#include "core/EventDispatcher.h"

BattleDataManager::BattleDataManager() {
    EventDispatcher::RegEvent("ResetOver", engine::Handler::Of(this, &BattleDataManager::ResetOver));
}

BattleDataManager::~BattleDataManager() {
    // The bus must not keep a handler to a destroyed object.
    EventDispatcher::UnRegEvent("ResetOver", engine::Handler::Of(this, &BattleDataManager::ResetOver));
}

MaybeOptions BattleDataManager::ResetOver(bool, const MaybeOptions&) {
    _data->UserOnHeadShot = 0;
    return std::nullopt;
}

void BattleDataManager::RefreshMax() { _data->UserMaxCombo = std::max(_data->UserMaxCombo, _currentCombo); }

void BattleDataManager::CountHeadShot(bool isHeadshot) {
    if (isHeadshot) {
        ++_data->UserHeadshot;
        ++_data->UserOnHeadShot;
    } else {
        _data->UserHeadshot = _data->UserOnHeadShot = 0;
    }
}

// The counter rises before the maximum is taken, so this kill is included: one ResetCombo and two
// calls here give a combo and a maximum of 3.
void BattleDataManager::OnPlayerCombo(bool isHeadshot) {
    ++_currentCombo;
    ++_data->UserKillCount;
    RefreshMax();
    CountHeadShot(isHeadshot);
}

void BattleDataManager::ResetCombo(bool isHeadshot) {
    // The chain that ends counts now; a lone opening kill counts only once the next kill comes.
    RefreshMax();
    ++_data->UserKillCount;
    _currentCombo = 1;
    CountHeadShot(isHeadshot);
}

void BattleDataManager::OnPlayerShot(int damage) {
    _data->UserGunDamage += damage;
    _data->TotalDamage += damage;
}
