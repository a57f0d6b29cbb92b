#pragma once
// Reading the option arrays the armory's widgets are filled with.
#include <any>
#include <cstddef>

#include "core/Options.h"

namespace armory {

// Option i when it holds a T, else the fallback.
template <class T>
T OptionOr(const MaybeOptions& options, size_t i, T fallback) {
    if (!options || options->size() <= i) return fallback;
    const T* value = std::any_cast<T>(&(*options)[i]);
    return value ? *value : fallback;
}

}  // namespace armory
