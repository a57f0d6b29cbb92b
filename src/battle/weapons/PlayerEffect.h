#pragma once
// The player's character's effect sounds: the bullet whizz and the revival hooks.
#include "engine/core/Object.h"

class AIPlayerBase;
namespace engine {
class AudioSource;
}

// placeholder: the bullet whizz (PlayZipSound and its clips) comes with the shot sounds.
class PlayerEffect {
public:
    // Binds the character and its audio source.
    void Init(AIPlayerBase* player);
    void PlayReborn() {}
    void PlayInvisible() {}

    engine::Ref<engine::AudioSource> _source;
    engine::Ref<AIPlayerBase> _player;
};
