#pragma once
// The offers a loading page can show, in the order of its gift panels.
enum class GiftType { CoinGift = 0, NewbieWeaponGift = 1, CollectionWeaponGift = 2, PropGift = 3, FundGift = 4 };
