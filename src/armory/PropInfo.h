#pragma once
// One owned consumable: the player's count of a prop and the item slot it sits in.
#include <memory>

#include "data/records/ItemRecords.h"

class PropInfo {
public:
    // An empty entry: id 0, no counts, no slot, no record (what screens use for a missing prop).
    PropInfo() = default;
    // Looks the prop's record up once; an id without a "Props" row keeps a null record.
    PropInfo(int id, int count, int equiped, int equipedCount);

    // A new entry with the same numbers and its own copy of the record.
    PropInfo Clone() const;

    // --- changes (the inventory overwrites the fields directly instead) ---
    void Update(int newCount) { count = newCount; }
    void UpdateEquipState(int slot) { equiped = slot; }
    void UpdateEquipCount(int newCount) { equipedCount = newCount; }
    void Add(int n) { count += n; }
    void Reduce(int n) { count -= n; }

    int id = 0;            // prop id; for battle props also the goods id
    int count = 0;         // units held, above 0 while the inventory keeps the entry
    int equiped = 0;       // item slot: 0 none, 1 to 3
    int equipedCount = 0;  // units carried in that slot
    // The shared configuration record, or a clone's own copy; null without a "Props" row.
    std::shared_ptr<const Wexlo::Props> propCfg;
};
