#pragma once
// What a hit on a unit is worth: the row column of its points (BotBase).
enum class BattlePointType { Hit = 0, HeadShot = 1, Break = 2, Execute = 3, Kill = 4 };
