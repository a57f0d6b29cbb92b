#pragma once
// The battle's one setter of the game time scale.
#include "engine/core/Time.h"

namespace Wexlo {

class LevelManager {
public:
    static float TimeScale() { return engine::Time::timeScale(); }
    // placeholder: the versus-scene level manager (its pause switch and the fixed step at scale / 30)
    static void TimeScale(float value) { engine::Time::setTimeScale(value); }
};

}  // namespace Wexlo
