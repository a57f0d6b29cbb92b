#pragma once
#include <cstdint>

namespace FrameWork::HotUpdate {

// Lifetime of a cache entry.
enum class CacheType : int32_t {
    Resident = 0,  // kept for the run
    Temp = 1,      // released when a battle is left
};

}  // namespace FrameWork::HotUpdate
