#pragma once
// The verdict arguments of the game-end hub: the objective that decided the stage.
#include <memory>
#include <vector>

#include "battle/stage/PVEGameEvents.h"

class Task;

class GameEventTaskWin : public PVEGameEvents::GameEventArgs {
public:
    std::vector<std::shared_ptr<Task>> list;  // the deciding objective (exactly one)
};

class GameEventTaskFail : public PVEGameEvents::GameEventArgs {
public:
    std::vector<std::shared_ptr<Task>> list;
};
