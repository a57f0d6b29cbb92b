#pragma once
// The screens' sounds: a background music track, a second music track and short effects on a
// pool of sources that only grows. Every source hangs on the app root object, so the sounds
// outlive scene changes. Clips are the keys of UIAudioDefs under UIAudioDefs::UIBasePath.
//
// The device switches decide what is heard: music needs "SettingMusicKey" at 1, every effect
// (button clicks included) "SettingSoundKey" at 1; both are 1 when never set.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"

class UIAudioManager : public FrameWork::Singleton<UIAudioManager> {
public:
    // --- start-up ---
    // Takes the effect switch from the sound setting; true.
    bool Init();
    // The effect switch the battle's own effect sounds test; the settings page keeps it in step.
    bool BeEnabled() const { return beEnabled; }
    void BeEnabled(bool on) { beEnabled = on; }

    // --- music ---
    // Nothing when music is off or the key has no clip (the current music goes on).
    void PlayBgMusic(const std::string& key, float volume, bool loop);
    // Stops the background music, then the second track.
    void StopBgMusic();
    void StopMusic();
    void SetBgMusicVolume(float volume);
    // The key's clip on the second track at volume 1, once (volume and loop are not applied).
    void PlayMusic(const std::string& key, float volume, bool loop);
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop);
    bool IsBgMusicOn() const { return _isBgMusicOn; }

    // --- effects (nothing plays, and none is returned, while sound is off) ---
    engine::AudioSource* PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop);
    // The key's clip at volume 1, once (volume and loop are not applied).
    void PlayEffect(const std::string& key, float volume, bool loop);
    engine::AudioSource* PlayEffect(const std::string& key, bool IsNew, float volume, bool loop);

    // --- clips and sources ---
    // The clip at UIBasePath + key; the shared button click is loaded once and kept.
    std::shared_ptr<engine::AudioClip> GetClipByAudioKey(const std::string& key, bool IsNew = false);
    // The first idle, non-looping source of the pool, or a new one on the app root; null once the
    // root is gone.
    engine::AudioSource* GetFreeAudioSource();

    // --- inspection ---
    engine::AudioSource* BgMusicSource() const { return _bgMusicAudioSrc.get(); }
    engine::AudioSource* MusicSource() const { return _musicAudioSrc.get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& EffectSources() const { return _audioSrcList; }

private:
    static bool MusicOn();
    static bool SoundOn();
    // A new source on the app root object; null once the root is gone.
    static engine::AudioSource* AddSourceToRoot();

    std::vector<engine::Ref<engine::AudioSource>> _audioSrcList;  // the effect pool, in creation order
    engine::Ref<engine::AudioSource> _bgMusicAudioSrc;            // added on first use
    engine::Ref<engine::AudioSource> _musicAudioSrc;              // added on first use
    bool _isBgMusicOn = false;                          // background music started and not stopped since
    std::shared_ptr<engine::AudioClip> _btnNormalClip;  // the shared button click, once loaded
    bool beEnabled = false;                             // effect switch, from the setting in Init
};
