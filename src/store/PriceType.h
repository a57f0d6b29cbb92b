#pragma once
// The currencies a price is paid in.
enum class PriceType { None = 0, Gold = 1, Diamond = 2, PKCoin = 4, Clg_Gold = 5 };
