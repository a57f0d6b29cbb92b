/*
 * Turns the stored drop texts of a stage into plain item ids, each text on its own.
 */
#include "data/records/StageRecords.h"

#include <charconv>

namespace Wexlo {

int StageLevel::ToString4(const std::string& text) {
    if (text == "0" || text.size() < 4) return 0;
    // Without a ';' find returns npos and the whole text is taken as the id.
    std::string first = text.substr(0, text.find(';'));
    int value = 0;
    auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
    // Leftover characters or overflow count as failure: "12x;5;1" gives 0, not 12.
    return ec == std::errc() && ptr == first.data() + first.size() ? value : 0;
}

void StageLevel::Derive() {
    award1 = ToString4(award_s1);
    award2 = ToString4(award_s2);
    award3 = ToString4(award_s3);
    award4 = ToString4(award_s4);
    award5 = ToString4(award_s5);
    award6 = ToString4(award_s6);
}

}  // namespace Wexlo
