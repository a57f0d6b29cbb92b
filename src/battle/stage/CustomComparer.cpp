/*
 * Decodes both UTF-8 names to UTF-16 and passes them to the header's code-unit comparison, so
 * length is counted in UTF-16 units, not bytes.
 */
#include "battle/stage/CustomComparer.h"

namespace {
std::u16string Utf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += 1 + extra;
        // Past 0xFFFF a code point becomes a surrogate pair: U+1F600 gives 0xD83D, 0xDE00 and
        // counts as two units.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}
}  // namespace

int CustomComparer::Compare(const std::string& x, const std::string& y) { return Compare(Utf16(x), Utf16(y)); }
