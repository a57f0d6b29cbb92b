#pragma once
// Audio sources as state: nothing is heard. A non-looping play lasts the clip's length / pitch of
// real time (audio ignores the time scale); while tests ask for it, every play, stop, pause, resume
// and volume change is recorded.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

class AudioSource : public Behaviour {
public:
    // --- settings ---
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float pitch = 1;
    float spatialBlend = 0;  // 0 flat, 1 fully 3D
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1, maxDistance = 500;
    float dopplerLevel = 1;
    bool playOnAwake = true;
    float volume() const { return volume_; }
    void setVolume(float v);

    // --- playing ---
    void Play();
    void PlayDelayed(float seconds);  // real seconds
    // Leaves `clip` alone.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

    struct Record {
        std::string action;  // "play", "oneshot", "stop", "pause", "resume", "volume"
        std::string object;  // full path of the source's object
        std::string clip;    // clip name, "" without one
        float volume;
    };
    // What was done while recording is on (tests turn it on; a run leaves it off).
    static const std::vector<Record>& Records();
    static void ClearRecords();  // tests
    static void KeepRecords(bool on);

    void Serialize(Fields& f) override;
    void OnEnable() override;

private:
    void Note(const std::string& action, const std::shared_ptr<AudioClip>& c, float v) const;

    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;  // real time the clip starts sounding (after a delay)
    double pausedAt_ = 0;
};

}  // namespace engine
