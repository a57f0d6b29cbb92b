#pragma once
// The name order of the co-op props: shorter names first, then code unit by code unit, so "Part_2"
// comes before "Part_10".
#include <string>

class CustomComparer {
public:
    static int Compare(const std::u16string& x, const std::u16string& y) {
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
        return 0;
    }
    // Names as the game keeps them (UTF-8); compared as UTF-16 code units.
    static int Compare(const std::string& x, const std::string& y);
};
