#include "battle/stage/PVEGameManager.h"

FrameWork::LoadToken PVEGameManager::Init() {
    // placeholder: the battle data holder (BattleDataManager with an empty BattleData) comes with
    // stage play.
    return FrameWork::CompletedToken();
}
