#pragma once
// JSON texts that come from outside the program: broker replies, host answers, saved games from the
// cloud, download lists. They are read with a nesting limit, because everything that walks a JSON
// value (dump, copy, compare) recurses once per level and a hostile text can nest without end.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonUtil {
public:
    // Arrays and objects inside one another; a scalar on its own is depth 0, "[[1]]" depth 2.
    static constexpr int kMaxDepth = 64;

    // The value of `text`, or a discarded value when it is not JSON or nests deeper than kMaxDepth.
    // Each refusal writes one error line naming `what` and the size; the text itself never goes to
    // the log, so a caller that tests `is_discarded()` has nothing left to report.
    static nlohmann::json ParseOutside(std::string_view text, const std::string& what);
};
