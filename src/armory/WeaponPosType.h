#pragma once
// The player's weapon slots.
enum class WeaponPosType { None = 0, Primary = 1, Secondary = 2 };
