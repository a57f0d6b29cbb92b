#pragma once
// The player's character's effect sounds: the whizz of enemy bullets that fly past, and the revival
// hooks.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Object.h"

class AIPlayerBase;
namespace engine {
class AudioSource;
class Fields;
}

class PlayerEffect {
public:
    // Binds the character and its audio source.
    void Init(AIPlayerBase* player);
    // One whizz, picked at random; it plays whatever the sound setting.
    void PlayZipSound();
    void PlayReborn() {}
    void PlayInvisible() {}

    // The field group "_playerEffect" of the character's template.
    void Serialize(engine::Fields& f);

    std::vector<std::shared_ptr<engine::AudioClip>> _zipSounds;
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<AIPlayerBase> _player;
};
