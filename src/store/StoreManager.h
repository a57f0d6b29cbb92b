#pragma once
// The store. Only the start-up call and the money check exist so far.
#include "core/Singleton.h"
#include "store/Currency.h"

// placeholder: goods and purchases come with the store.
class StoreManager : public FrameWork::Singleton<StoreManager> {
public:
    bool Init() { return true; }

    // Whether the player holds at least the price in its currency; false for no currency and
    // before sign-in.
    static bool IsMoneyEnoughToPurchase(const Currency& price);
};
