/*
 * Checks the parser for JSON that comes from outside, which accepts at most 64 levels of nesting.
 * Each case in a table is either accepted, with the same value as a plain parse and no log line,
 * or refused with a discarded value and exactly one short log line. That line must name the source
 * and the reason but not quote the text.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/JsonUtil.h"
#include "engine/core/Log.h"

namespace {

// The text is 2 * depth characters plus the inner part: 65 levels give 131 bytes, the size
// expected in the refusal below.
std::string Arrays(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// {"a":[{"a":[ ... ]}]}: two levels a step.
std::string Mixed(int depth) {
    // Even passes open an object and odd ones an array, one level a pass. Each closing sign goes
    // in front of the earlier ones, so Mixed(2) gives {"a":[0]}.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += i % 2 ? "[" : "{\"a\":";
        close = (i % 2 ? "]" : "}") + close;
    }
    return open + "0" + close;
}

struct OutsideCase {
    const char* name;
    std::string text;
    const char* refusal;  // fragment of the one error line; none when the text is accepted
};

TEST(JsonUtil, AcceptsUpToTheLimitAndRefusesDeeperOrBrokenTextsInOneLineWithoutTheText) {
    // Cases with NUL bytes pass an explicit length, as a string built from the bare literal would
    // end at the first NUL: 7 + 2 + 4 = 13 bytes.
    const OutsideCase cases[] = {
        {"plain", R"({"a":[1,{"b":"x"}],"c":null})", nullptr},
        {"a scalar alone", "12", nullptr},
        {"arrays at the limit", Arrays(64), nullptr},
        {"arrays one past the limit", Arrays(65), "nested more than 64 levels deep (131 bytes); refused"},
        {"objects and arrays at the limit", Mixed(64), nullptr},
        {"objects and arrays one past the limit", Mixed(65), "nested more than 64 levels deep"},
        {"brackets inside a string do not nest", "\"" + std::string(500, '[') + "\"", nullptr},
        // The broker reply that overflowed the stack.
        {"200,000 nested arrays", Arrays(200000), "nested more than 64 levels deep (400001 bytes); refused"},
        {"200,000 openings never closed", std::string(200000, '['), "nested more than 64 levels deep"},
        {"not JSON", "no json here", "not JSON (12 bytes)"},
        {"empty", "", "not JSON (0 bytes)"},
        {"trailing text", "{} {}", "not JSON (5 bytes)"},
        {"trailing white space", "{\"a\":1} \r\n\t", nullptr},
        // The parser alone stops at a NUL as at the end of the text.
        {"NUL bytes and junk after the value", std::string("{\"a\":1}\0\0junk", 13), "not JSON (13 bytes)"},
        {"one NUL after the value", std::string("{}\0", 3), "not JSON (3 bytes)"},
        {"cut short", R"({"a":[1,2)", "not JSON (9 bytes)"},
    };
    engine::Log::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, lines of earlier cases would spoil the count of one.
        engine::Log::ClearLines();
        const nlohmann::json value = JsonUtil::ParseOutside(c.text, "test reply");
        const auto& lines = engine::Log::Lines();
        if (!c.refusal) {
            EXPECT_FALSE(value.is_discarded());
            EXPECT_EQ(value, nlohmann::json::parse(c.text));
            EXPECT_TRUE(lines.empty());
            continue;
        }
        EXPECT_TRUE(value.is_discarded());
        // ASSERT, because the checks after it read lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("test reply: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.refusal), std::string::npos) << lines[0];
        EXPECT_LT(lines[0].size(), 120u);
        // The first five characters stand for the whole text. An empty text is left out since an
        // empty search string is found everywhere.
        if (!c.text.empty()) EXPECT_EQ(lines[0].find(c.text.substr(0, 5)), std::string::npos) << lines[0];
    }
}

}  // namespace
