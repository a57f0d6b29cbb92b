#pragma once
// The verdict arguments of the game-end hub: the objective that decided the stage.
#include <vector>

#include "battle/stage/PVEGameEvents.h"

class Task;

class GameEventTaskWin : public PVEGameEvents::GameEventArgs {
public:
    std::vector<Task*> list;  // the deciding objective (exactly one), owned by the objective manager
};

class GameEventTaskFail : public PVEGameEvents::GameEventArgs {
public:
    std::vector<Task*> list;
};
