#pragma once
// The device record on Android: the host tells the model, system version, region and maker.
#include "platform/Platform.h"

namespace SDK {

class PlatformAndroid : public Platform {
public:
    // Placeholders first; the host's "getPlatformInfo" answer replaces them. A host that fails or
    // answers no JSON object keeps the placeholders, and the game's own fields are set either way
    // so that remote requests still name the game.
    void InitDeviceInofo() override;
};

// The iPhone record exists by name only; only the Android bridges are built.
class PlatformIOS : public Platform {};

}  // namespace SDK
