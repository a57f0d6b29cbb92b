#pragma once
// One draw or ten draws of a lottery card.
enum class BuyType { None = 0, One = 1, Ten = 2 };
