#pragma once
// The process-wide instance of a class that makes itself (a private constructor, its own
// Instance()): made once by `make` and released with the managers by ResetSingletons, so tests in
// one process start from a fresh one; and other state cleared with them.
//   X& X::Instance() { return FrameWork::KeptInstance<X>([] { return new X(); }); }
#include <utility>

#include "core/Singleton.h"

namespace FrameWork {

namespace detail {
template <class T>
inline T* kept = nullptr;
}  // namespace detail

template <class T, class Make>
T& KeptInstance(Make make) {
    if (!detail::kept<T>) {
        detail::kept<T> = make();
        detail::Track([] { delete std::exchange(detail::kept<T>, nullptr); });
    }
    return *detail::kept<T>;
}

// Runs `clear` at the next ResetSingletons, for state kept beside the managers (caches of what
// they hold): once per reset for each `Owner`, however often it is asked.
template <class Owner>
void ClearWithManagers(void (*clear)()) {
    static bool armed = false;
    static void (*pending)() = nullptr;
    if (armed) return;
    armed = true;
    pending = clear;
    detail::Track([] {
        armed = false;
        pending();
    });
}

}  // namespace FrameWork
