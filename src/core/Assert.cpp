/*
 * Expands "{n}" placeholders in a single pass from left to right. Inserted values go straight to
 * the output and are not scanned again, so braces inside a value stay as they are.
 */
#include "core/Assert.h"

std::string Assert::Format(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string::npos) {
            out.append(format, i, std::string::npos);
            break;
        }
        std::string inner = format.substr(i + 1, close - i - 1);
        size_t digits = 0;
        while (digits < inner.size() && inner[digits] >= '0' && inner[digits] <= '9') ++digits;
        // Nine digits at most keep std::stoul within range. For "{1:F2}" the digit run is "1" and
        // the ":" ends it, so value 1 is used; a malformed index becomes values.size(), which
        // copies the placeholder unchanged.
        bool wellFormed = digits > 0 && digits <= 9 &&
                          (digits == inner.size() || inner[digits] == ',' || inner[digits] == ':');
        size_t index = wellFormed ? std::stoul(inner.substr(0, digits)) : values.size();
        if (index < values.size()) {
            out += values[index];
        } else {
            out.append(format, i, close - i + 1);
        }
        i = close;
    }
    return out;
}
