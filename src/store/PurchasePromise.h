#pragma once
// What a place of sale showed the buyer of a real-money product: fixed when the buy starts and
// kept with the open order in the player file, so the grant pays exactly that, whether it runs
// live or at a later start for an order the store hands back. A product sold in several places
// shows it differently in each (chapter-scaled gold on a store cell, the row's own gold in the
// package pop-up), so the product alone cannot say what was promised.
#include <cstdint>
#include <optional>
#include <string>

struct PurchasePromise {
    std::string place;     // where it was sold ("store cell", "package pop-up" ...), for the trace
    int32_t gold = 0;      // paid as it stands: already scaled by the chapter and doubled
    int32_t diamond = 0;   // likewise
    int weapon = 0;        // the weapon granted with it; 0 for none
    int prop = 0;          // the loot package granted with it; 0 for none
    bool doubled = false;  // a gold or diamond pack's first purchase

    // {"gold", "diamond", "weapon", "prop", "doubled"}; the place is kept beside it.
    std::string ToText() const;
    // None for a text that is not such an object (a damaged row pays the product's default grant).
    static std::optional<PurchasePromise> FromText(const std::string& place, const std::string& text);
    std::string Describe() const;
    bool operator==(const PurchasePromise&) const = default;
};
