#pragma once
// Countdown texts and other small helpers of the screens. Only the short countdown text exists so
// far.
#include <cstdint>
#include <string>

// placeholder: ConvertTime, the price and discount texts, the chapter-scaled rewards and the
// particle play length come with the helpers.
class StaticVoidCtrl {
public:
    // "hh : mm : ss", "mm : ss" under an hour, "00 : ss" under a minute; the hours are those of the
    // day, with one day's 24 added above a day.
    static std::string ConvertTimeNotH(int64_t value);
};
