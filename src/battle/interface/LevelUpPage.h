#pragma once
// The level-up result page of a battle.
#include "ui/navigation/PageBase.h"

// placeholder: the level-up view comes with the simple result pages; only the type the battle
// screen holds exists.
class LevelUpPage : public PageBase {};
