/*
 * Writes a promise as JSON text for the buy's row and reads it back strictly, so a malformed field
 * voids the whole promise instead of paying part of it. ToText and FromText must agree on the
 * keys; the place travels separately.
 */
#include "store/PurchasePromise.h"

#include <nlohmann/json.hpp>

std::string PurchasePromise::ToText() const {
    return nlohmann::json{{"gold", gold}, {"diamond", diamond}, {"weapon", weapon}, {"prop", prop}, {"doubled", doubled}}
        .dump();
}

std::optional<PurchasePromise> PurchasePromise::FromText(const std::string& place, const std::string& text) {
    // The false turns parse exceptions off: bad text yields a discarded value, which is_object
    // rejects.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PurchasePromise promise;
    promise.place = place;
    // A missing key passes and leaves the default 0. A present one must be a whole number within
    // int32: 1.5 or 3000000000 fails.
    auto whole = [&json](const char* key, auto& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number_integer()) return false;
        const int64_t value = it->get<int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<std::remove_reference_t<decltype(out)>>(value);
        return true;
    };
    if (!whole("gold", promise.gold) || !whole("diamond", promise.diamond) || !whole("weapon", promise.weapon) ||
        !whole("prop", promise.prop))
        return std::nullopt;
    if (auto it = json.find("doubled"); it != json.end()) {
        if (!it->is_boolean()) return std::nullopt;
        promise.doubled = it->get<bool>();
    }
    return promise;
}

std::string PurchasePromise::Describe() const {
    return place + ": gold " + std::to_string(gold) + ", diamonds " + std::to_string(diamond) +
           (weapon ? ", weapon " + std::to_string(weapon) : "") + (prop ? ", loot " + std::to_string(prop) : "") +
           (doubled ? ", doubled" : "");
}
