#pragma once
// Clips that content plays from animation and interface events.
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class AduioEventManger : public engine::Behaviour {
public:
    AduioEventManger();
    // A number outside the clips plays nothing.
    void PlayEventAudio(int num);
    void Start() override;
    void Serialize(engine::Fields& f) override;

    std::vector<std::shared_ptr<engine::AudioClip>> EventAudio;
    engine::Ref<engine::AudioSource> audioPlay;
};

class ShowAudio : public engine::Behaviour {
public:
    ShowAudio();
    // Sets the clip without playing it; a number outside the clips does nothing.
    void AudioShow(int i);
    void AudioShowSecond(const std::shared_ptr<engine::AudioClip>& clip);
    void Start() override;
    void Serialize(engine::Fields& f) override;

    std::vector<std::shared_ptr<engine::AudioClip>> ShowAD;
    engine::Ref<engine::AudioSource> ShowADS;
};

class AudioUtils : public engine::Behaviour {};

// A voice's blend: declared for content, used by nothing.
class PlayVoiceEvent {
public:
    PlayVoiceEvent(float vol, float dur) : blendDuration(dur), volume(vol) {}
    float blendDuration = 0.5f;
    float volume = 0;
};
