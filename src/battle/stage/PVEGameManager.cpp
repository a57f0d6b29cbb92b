#include "battle/stage/PVEGameManager.h"

#include "engine/core/Log.h"

FrameWork::LoadToken PVEGameManager::Init() {
    // placeholder: the battle data holder (BattleDataManager with an empty BattleData) comes with
    // stage play.
    return FrameWork::CompletedToken();
}

void PVEGameManager::ClearGlobalBuff() {
    engine::Trace::Line("battle", "global buffs cleared");
}
