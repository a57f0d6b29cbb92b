/*
 * Splits an activity group's stored text into its list of numbers.
 */
#include "data/records/ActivityRecords.h"

#include <charconv>

namespace Wexlo {

void ActiveCro::Derive() {
    Activities.clear();
    size_t start = 0;
    while (!group.empty()) {
        size_t bar = group.find('|', start);
        std::string part = group.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        int value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Only a part that is a number to its last character counts: "3|x|5a|7" gives 3 and 7.
        if (ec == std::errc() && ptr == part.data() + part.size() && !part.empty())
            Activities.push_back(value);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

}  // namespace Wexlo
