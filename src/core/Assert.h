#pragma once
// Programming-error checks. `Assert::Be` is the one place the game throws; the event bus catches
// what its handlers raise.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class AssertException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Assert {
public:
    // Throws AssertException with `msg` formatted with `para` ("{0}", "{1}" ...) when `condition` is false.
    template <class... Args>
    static void Be(bool condition, const std::string& msg, const Args&... para) {
        if (condition) return;
        throw AssertException(Format(msg, {ToText(para)...}));
    }

    // Composite format: "{n}" takes the n-th value; "{{" and "}}" are literal braces; a width or
    // format part after the index is ignored; an index without a value stays as written.
    static std::string Format(const std::string& format, const std::vector<std::string>& values);

    static std::string ToText(const std::string& v) { return v; }
    static std::string ToText(const char* v) { return v ? v : ""; }
    static std::string ToText(bool v) { return v ? "True" : "False"; }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ToText(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.*g", std::is_same_v<T, float> ? 7 : 15, static_cast<double>(v));
            return buf;
        } else {
            return std::to_string(v);
        }
    }
};
