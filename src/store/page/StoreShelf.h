#pragma once
// Where goods stand in the catalogue: the store (`store_type`) and its shelf (`shop_type`).
enum class StoreType { Mall = 1, PKStore = 2, ChlgStore = 3, Package = 4, PrepareStore = 5 };

enum class SubStoreType {
    Weapon = 1,
    Aide = 2,
    Consumable = 3,
    Skin = 4,
    Gift = 5,
    DailySale = 6,
    Box = 7,
    SubWeapon = 8,
    Discount = 9,
};
