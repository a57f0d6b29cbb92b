/*
 * Splits the "|"-joined price columns of a good into numbers and pairs types with amounts by
 * position.
 */
#include "data/records/StoreRecords.h"

#include <charconv>
#include <vector>

namespace Wexlo {

namespace {

template <class I>
std::vector<I> SplitNumbers(const std::string& text) {
    std::vector<I> values;
    size_t start = 0;
    while (!text.empty()) {
        size_t bar = text.find('|', start);
        std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        I value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that is not a whole number still pushes 0, so later parts keep their positions:
        // "5||7" gives 5, 0, 7.
        values.push_back(ec == std::errc() && ptr == part.data() + part.size() ? value : 0);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return values;
}

}  // namespace

void PurchaseItem::Derive() {
    auto types = SplitNumbers<int>(price_type_text);
    auto amounts = SplitNumbers<int64_t>(price_text);
    price_type = types.empty() ? 0 : types.front();
    price = amounts.empty() ? 0 : amounts.front();
    price_all.clear();
    // Stops at the shorter list, and try_emplace keeps the first amount of a repeated type.
    for (size_t i = 0; i < amounts.size() && i < types.size(); ++i)
        price_all.try_emplace(types[i], amounts[i]);
}

}  // namespace Wexlo
