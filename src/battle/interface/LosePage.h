#pragma once
// The lose page of a battle.
#include "ui/navigation/PageBase.h"

// placeholder: the defeat presentation, continue offers and returns come with the lose page; only
// the type the battle screen holds exists.
class LosePage : public PageBase {};
