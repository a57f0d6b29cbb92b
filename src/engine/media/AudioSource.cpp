/*
 * Keeps playback as flags and two real-time stamps without producing sound: the playing calls only
 * change these, and isPlaying works out from the clock whether the clip would still be running.
 * Actions also pass through Note, which adds to one list shared by all sources while recording is
 * on.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const bool registered_AudioSource = ComponentRegistry::Register<AudioSource>("AudioSource");

std::vector<AudioSource::Record>& Recorded() {
    static std::vector<AudioSource::Record> records;
    return records;
}
bool keepingRecords_AudioSource = false;
}  // namespace

void AudioSource::Note(const std::string& action, const std::shared_ptr<AudioClip>& c, float v) const {
    if (!keepingRecords_AudioSource) return;
    Recorded().push_back({action, gameObject() ? gameObject()->FullPath() : "", c ? c->name() : "", v});
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Note("volume", clip, volume_);
}

void AudioSource::Play() {
    PlayDelayed(0);
}

// Restarts from the beginning even when already playing or paused. A negative delay counts as 0.
void AudioSource::PlayDelayed(float seconds) {
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::realtimeAsDouble() + std::max(0.0f, seconds);
    Note("play", clip, volume_);
}

// Only recorded: it does not change what isPlaying reports.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    Note("oneshot", shot, volume_ * volumeScale);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    Note("stop", clip, volume_);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    pausedAt_ = Time::realtimeAsDouble();
    Note("pause", clip, volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20
    // gives 18, so a 5-second clip ends at 23.
    startedAt_ += Time::realtimeAsDouble() - pausedAt_;
    Note("resume", clip, volume_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || !clip) return false;
    if (loop) return true;
    // A 6-second clip at pitch 1.5 lasts 4 seconds. A delay still to run counts as playing.
    double length = pitch > 0 ? clip->length / pitch : 0;
    return Time::realtimeAsDouble() < startedAt_ + length;
}

const std::vector<AudioSource::Record>& AudioSource::Records() {
    return Recorded();
}

void AudioSource::ClearRecords() {
    Recorded().clear();
}

void AudioSource::KeepRecords(bool on) {
    keepingRecords_AudioSource = on;
    if (!on) Recorded() = {};
}

void AudioSource::Serialize(Fields& f) {
    std::string clipPath = clip ? clip->path() : "";
    f.Asset("clip", clipPath);
    if (f.reading() && !clipPath.empty()) clip = Resources::Load<AudioClip>(clipPath);
    float v = volume_;
    f.Field("volume", v);
    // Clamped here instead of through setVolume, so loading adds no "volume" record.
    volume_ = std::clamp(v, 0.0f, 1.0f);
    f.Field("loop", loop);
    f.Field("pitch", pitch);
    f.Field("spatialBlend", spatialBlend);
    f.Field("rolloffMode", rolloffMode);
    f.Field("minDistance", minDistance);
    f.Field("maxDistance", maxDistance);
    f.Field("dopplerLevel", dopplerLevel);
    f.Field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    // Enabling the source again starts the clip over.
    if (playOnAwake && clip) Play();
}

}  // namespace engine
