/*
 * Turns floats and integers into screen texts. The percentage and plain-number methods all end in
 * TwoDecimals, which deals with NaN, infinity and the sign and leaves the digits to
 * FixedOfMagnitude; the Multiply100 variants scale first.
 */
#include "core/ConvertUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Wexlo {
namespace {

// A float carries 7 significant digits; the text is built from those and rounded half away from
// zero, so 0.125 gives "0.13" and 1.005 gives "1.01" as players see them on the device.
std::string FixedOfMagnitude(float value, int decimals) {
    double v = std::fabs(static_cast<double>(value));
    if (v == 0) return "0." + std::string(decimals, '0');
    char buf[32];
    // Rounding to seven digits first repairs binary error: 1.005f is stored slightly below 1.005
    // but prints as 1.005000e+00, so the digit after "100" is 5 and rounds up.
    std::snprintf(buf, sizeof buf, "%.6e", v);  // d.dddddde+XX
    std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 6);
    int exponent = std::atoi(buf + 9);
    int point = exponent + 1;  // digits before the decimal point
    std::string all = digits;
    if (point <= 0) {
        // 0.05 has exponent -2, so point is -1 and one zero goes in front.
        all = std::string(-point, '0') + all;
        point = 0;
    } else if (point > static_cast<int>(all.size())) {
        all += std::string(point - all.size(), '0');
    }
    // The extra zeros guarantee that the rounding digit at point + decimals exists.
    all += std::string(decimals + 1, '0');
    std::string kept = all.substr(0, point + decimals);
    if (all[point + decimals] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            // All digits were nines: 9.999 keeps "999", turns to "000", then "1000" with point 2,
            // giving "10.00".
            kept.insert(kept.begin(), '1');
            ++point;
        }
    }
    std::string whole = point > 0 ? kept.substr(0, point) : "0";
    return whole + "." + kept.substr(point);
}

bool IsZeroText(const std::string& text) {
    return text.find_first_not_of("0.") == std::string::npos;
}

}  // namespace

std::string ConvertUtil::TwoDecimals(float num, bool bSign) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? (bSign ? "+Infinity" : "Infinity") : "-Infinity";
    std::string magnitude = FixedOfMagnitude(num, 2);
    // A negative number that rounds to zero is written with the positive section.
    bool negative = num < 0 && !IsZeroText(magnitude);
    if (negative) return "-" + magnitude;
    return bSign ? "+" + magnitude : magnitude;
}

std::string ConvertUtil::ConvertPercentString(float num, bool bSign) {
    return TwoDecimals(num, bSign) + "%";
}

std::string ConvertUtil::ConvertPercentStringMultiply100(float num, bool bSign) {
    return ConvertPercentString(num * 100.0f, bSign);
}

std::string ConvertUtil::ConvertFloatString(float num, bool bSign) {
    return TwoDecimals(num, bSign);
}

std::string ConvertUtil::ConvertFloatStringMultiply100(float num, bool bSign) {
    return ConvertFloatString(num * 100.0f, bSign);
}

std::string ConvertUtil::ConvertIntString(int num) {
    return std::to_string(num);
}

std::string ConvertUtil::ConvertIntString(float num) {
    // NaN fails both range comparisons below and would reach the integer cast.
    if (std::isnan(num)) return "0";
    double t = std::trunc(static_cast<double>(num));
    // Beyond this range the cast to int64_t would be undefined, so the text is printed from the
    // double.
    if (t >= 9.2e18 || t <= -9.2e18) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", t);
        return buf;
    }
    return std::to_string(static_cast<int64_t>(t));
}

}  // namespace Wexlo
