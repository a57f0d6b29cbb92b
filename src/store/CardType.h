#pragma once
// The lottery card a draw came from: the gold card and the diamond card.
enum class CardType { None = 0, Small = 1, Middle = 2 };
