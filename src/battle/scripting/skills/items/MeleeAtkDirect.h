#pragma once
// The side a melee blow comes from.
enum class MeleeAtkDirect { None = 0, Left = 1, Right = 2 };
