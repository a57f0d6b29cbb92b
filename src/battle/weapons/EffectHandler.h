#pragma once
// The handle of one effect play: which audio source of the battle's effect player it holds, so
// the effect agent that made it can stop it again.
#include <cstdint>
#include <string>

namespace Wexlo {

class EffectHandler {
public:
    // Lets go of the source it held.
    void ResetInstance() { InstanceId = -1; }

    int32_t InstanceId = -1;  // index of the held audio source, -1 when none
    std::string EffectId;     // id in the audio configuration
    int32_t EffectType = -1;  // 0 for sounds
    std::string Path;         // clip path, set by the effect player
};

}  // namespace Wexlo
