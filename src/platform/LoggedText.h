#pragma once
// Texts from outside (broker replies, host callbacks, server answers) may run to megabytes: a log
// line gets the text's name, its size and its first bytes, kept on one line.
#include <cstddef>
#include <string>

struct LoggedText {
    // "name (N bytes): first 64 bytes...", control characters shown as spaces (the engine's
    // trace quotes the host's callbacks the same way).
    static std::string Of(const std::string& name, const std::string& text);

    // Identifiers from outside (order and product ids, redeem codes) are kept in files and quoted
    // in the trace, so they are held to a plain form: 1 to `maxBytes` bytes of ASCII letters,
    // digits and ". _ - :" ("GPA.1234-5678-9012-34567", "longshot.diamond.1", "GIFT-1").
    static constexpr size_t kIdentifierMax = 128;
    static bool IsIdentifier(const std::string& text, size_t maxBytes = kIdentifierMax);
};
