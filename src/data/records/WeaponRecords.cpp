/*
 * Works out the weapon record fields that are not columns themselves but follow from raw columns.
 * Each Derive empties its list first, so a second call rebuilds the list instead of adding to it,
 * and it reads only its own record, whose raw columns must be filled before. Text that does not
 * parse is left out without an error.
 */
#include "data/records/WeaponRecords.h"

#include <charconv>

namespace Wexlo {

namespace {

// The whole text has to be a number: "12" passes, while "" and "12a" fail, although "12a" has
// already put 12 into out.
bool ParseInt_WeaponRecords(const std::string& text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty();
}

}  // namespace

void WeaponInfo::Derive() {
    chapterCanUse.clear();
    size_t dash = chaptershow.find('-');
    int first = 0;
    if (!ParseInt_WeaponRecords(chaptershow.substr(0, dash), first)) return;
    chapterCanUse.push_back(first);
    int last = 0;
    if (dash != std::string::npos && ParseInt_WeaponRecords(chaptershow.substr(dash + 1), last)) {
        // "3-6" adds 4, 5 and 6 after the 3. With "6-3" the loop body never runs and only the 6
        // stays.
        for (int c = first + 1; c <= last; ++c) chapterCanUse.push_back(c);
    }
}

void WeaponOff::Derive() {
    off.clear();
    size_t start = 0;
    while (start <= offText.size() && !offText.empty()) {
        size_t bar = offText.find('|', start);
        std::string part = offText.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        float value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that does not parse takes no slot: "0.9||0.7" gives two values, so indexes count
        // parsed parts and not bars.
        if (ec == std::errc() && ptr == part.data() + part.size() && !part.empty()) off.push_back(value);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
}

void WeaponPush::Derive() {
    weapons.clear();
    if (weapon_1 != 0) weapons.emplace_back(weapon_1, discount_1);
    if (weapon_2 != 0) weapons.emplace_back(weapon_2, discount_2);
}

}  // namespace Wexlo
