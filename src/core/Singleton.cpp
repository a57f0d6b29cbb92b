#include "core/Singleton.h"

#include <vector>

namespace FrameWork {
namespace {
std::vector<void (*)()>& Made_Singleton() {
    static auto* made = new std::vector<void (*)()>();  // kept to the end, like the instances
    return *made;
}
}  // namespace

void detail::Track(void (*release)()) {
    Made_Singleton().push_back(release);
}

void ResetSingletons() {
    // A destructor may reach another manager and make it again: that one is released too.
    while (!Made_Singleton().empty()) {
        auto release = Made_Singleton().back();
        Made_Singleton().pop_back();
        release();
    }
}

}  // namespace FrameWork
