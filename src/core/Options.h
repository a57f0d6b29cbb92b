#pragma once
// Untyped option arrays carried between loosely coupled parts (screens, events, handler results).
#include <any>
#include <initializer_list>
#include <optional>
#include <vector>

// A std::vector<std::any> that is only ever built from its items: `Options{2}` always holds the one
// value 2, never two empty slots (a bare vector's size constructor can win that overload inside
// templates on some compilers).
class Options : public std::vector<std::any> {
public:
    Options() = default;
    Options(std::initializer_list<std::any> items) : std::vector<std::any>(items) {}
    template <class It>
    Options(It first, It last) : std::vector<std::any>(first, last) {}
    explicit Options(std::vector<std::any> items) : std::vector<std::any>(std::move(items)) {}
};

// A null array is std::nullopt; a null element is an empty std::any.
using MaybeOptions = std::optional<Options>;
