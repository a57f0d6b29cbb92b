#pragma once
// The map's panels as the chapter lock view keys its saved option arrays.
enum class ClickMode { Master = 0, DaliyTask = 1, BlackList = 2, Reward = 3 };
