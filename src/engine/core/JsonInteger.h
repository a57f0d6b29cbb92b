#pragma once
// Integers read from content JSON. A number that does not fit its field (1e30 for an int) is a
// load error of that field: converting it anyway would be undefined behaviour.
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// The number as an I; none when it is no number, not finite, or outside I's range. Fractions are
// cut toward zero, as a plain conversion does.
template <class I>
std::optional<I> FittingInteger(const nlohmann::json& j) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (!std::in_range<I>(v)) return std::nullopt;
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (!std::in_range<I>(v)) return std::nullopt;
        return static_cast<I>(v);
    }
    if (!j.is_number_float()) return std::nullopt;
    // Both bounds are powers of two, exact as doubles; NaN fails both tests.
    constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<I>::max()) + 1.0;
    const double d = j.get<double>();
    if (!(d >= low && d < high)) return std::nullopt;
    return static_cast<I>(d);
}

// The same for a field: a number out of range throws std::out_of_range naming it, anything else
// converts as nlohmann does (a text throws its type error).
template <class I>
I ToInteger(const nlohmann::json& j) {
    if (!j.is_number()) return j.get<I>();
    if (auto v = FittingInteger<I>(j)) return *v;
    throw std::out_of_range(j.dump() + " is out of range");
}

// The member `key` of an object as an I, or `fallback` when it has none; out of range throws
// std::out_of_range naming the member.
template <class I>
I IntegerOr(const nlohmann::json& obj, const char* key, I fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (auto v = FittingInteger<I>(*it)) return *v;
    if (it->is_number()) throw std::out_of_range(std::string(key) + ": " + it->dump() + " is out of range");
    return it->get<I>();
}

}  // namespace engine
