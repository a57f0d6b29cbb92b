#pragma once
// What the prop screens share: the goods and held entry of a battle prop (goods id, prop id and
// slot value are one number), the two item slots the screens fill, and the slot request.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "armory/PropInfo.h"
#include "core/Options.h"
#include "data/records/StoreRecords.h"

class PropSlots {
public:
    using Done = std::function<void()>;

    // --- goods and the inventory ---
    static const Wexlo::PurchaseItem* Goods(int goodsId);
    // The goods record of an opening option: a record, or a pointer to one; none otherwise.
    static std::optional<Wexlo::PurchaseItem> GoodsOption(const MaybeOptions& options);
    // The consumable cache's entry, or null when the player holds none.
    static std::shared_ptr<PropInfo> Held(int propId);
    // Units held (0 when none); `cap` limits it when above 0.
    static int HeldCount(int propId, int cap = 0);
    static std::string Name(int goodsId);

    // --- the player's slots and money ---
    // The goods id in slot 1, 2 or 3; 0 for an empty slot or no role.
    static int SlotProp(int slot);
    static int64_t Money(int priceType);

    // --- requests ---
    // The slot request to the item-slot service (a count of 0 empties the slot), traced; `done`
    // runs only when it is granted.
    static void Request(const std::string& page, int propId, int slot, int count, const Done& done = nullptr);

    static constexpr int SlotCap = 99;     // units a slot carries at most
    static constexpr int ShownCap = 999;   // held counts shown at most
};
