#pragma once
// Texts from outside (broker replies, host callbacks) may run to megabytes: a log line gets the
// text's name, its size and its first bytes, kept on one line.
#include <cstddef>
#include <string>

struct LoggedText {
    static constexpr size_t kPrefix = 64;  // bytes of the text quoted
    // "name (N bytes): first bytes...", control characters shown as spaces.
    static std::string Of(const std::string& name, const std::string& text);
};
