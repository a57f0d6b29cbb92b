/*
 * Plays the screens' sounds by turning a key into a clip and handing it to an audio source on the
 * app root. Background music and the second track each reuse one source, stopped and set up afresh
 * for a new clip, while effects borrow an idle source from a shared pool. Background music and
 * effects read their setting at each play, so a changed switch decides the next start and does not
 * stop what is already sounding.
 */
#include "ui/audio/UIAudioManager.h"

#include "app/GameRoot.h"
#include "data/LocalDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "ui/audio/UIAudioDefs.h"

bool UIAudioManager::Init() {
    // A snapshot: later changes to the setting reach beEnabled only through its setter, whereas
    // PlayEffect asks the setting itself.
    beEnabled = SoundOn();
    return true;
}

bool UIAudioManager::MusicOn() {
    return LocalDataManager::Instance().GetSettingMusicState() == 1;
}

bool UIAudioManager::SoundOn() {
    return LocalDataManager::Instance().GetSettingSoundState() == 1;
}

engine::AudioSource* UIAudioManager::AddSourceToRoot() {
    GameRoot* root = GameRoot::Instance();
    if (!root || !root->gameObject()) return nullptr;
    return root->gameObject()->AddComponent<engine::AudioSource>();
}

// --- music ---

void UIAudioManager::PlayBgMusic(const std::string& key, float volume, bool loop) {
    if (!MusicOn()) return;
    auto clip = GetClipByAudioKey(key);
    if (!clip) return;
    if (!_bgMusicAudioSrc) _bgMusicAudioSrc = AddSourceToRoot();
    if (!_bgMusicAudioSrc) return;
    _bgMusicAudioSrc->Stop();
    _bgMusicAudioSrc->loop = loop;
    _bgMusicAudioSrc->setVolume(volume);
    _bgMusicAudioSrc->clip = clip;
    _bgMusicAudioSrc->Play();
    _isBgMusicOn = true;
}

void UIAudioManager::StopBgMusic() {
    if (_bgMusicAudioSrc) {
        _bgMusicAudioSrc->Stop();
        _isBgMusicOn = false;
    }
    StopMusic();
}

void UIAudioManager::StopMusic() {
    if (_musicAudioSrc) _musicAudioSrc->Stop();
}

void UIAudioManager::SetBgMusicVolume(float volume) {
    if (_bgMusicAudioSrc) _bgMusicAudioSrc->setVolume(volume);
}

void UIAudioManager::PlayMusic(const std::string& key, float /*volume*/, bool /*loop*/) {
    PlayMusic(GetClipByAudioKey(key), 1, false);
}

void UIAudioManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) {
    if (!clip) return;
    if (!_musicAudioSrc) _musicAudioSrc = AddSourceToRoot();
    if (!_musicAudioSrc) return;
    _musicAudioSrc->Stop();
    _musicAudioSrc->loop = loop;
    _musicAudioSrc->setVolume(volume);
    _musicAudioSrc->clip = clip;
    _musicAudioSrc->Play();
}

// --- effects ---

engine::AudioSource* UIAudioManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                                bool loop) {
    // Button clicks come through here too: with sound switched off nothing may be heard.
    if (!clip || !SoundOn()) return nullptr;
    engine::AudioSource* source = GetFreeAudioSource();
    if (!source) return nullptr;
    source->setVolume(volume);
    source->loop = loop;
    source->clip = clip;
    source->Play();
    return source;
}

void UIAudioManager::PlayEffect(const std::string& key, float /*volume*/, bool /*loop*/) {
    PlayEffect(GetClipByAudioKey(key), 1, false);
}

engine::AudioSource* UIAudioManager::PlayEffect(const std::string& key, bool IsNew, float volume, bool loop) {
    // Tested before the clip lookup so that nothing is loaded while sound is off; the overload
    // called next tests again for callers that bring their own clip.
    if (!SoundOn()) return nullptr;
    return PlayEffect(GetClipByAudioKey(key, IsNew), volume, loop);
}

// --- clips and sources ---

std::shared_ptr<engine::AudioClip> UIAudioManager::GetClipByAudioKey(const std::string& key, bool /*IsNew*/) {
    auto load = [&key] {
        return engine::AssetAs<engine::AudioClip>(engine::Resources::Load(UIAudioDefs::UIBasePath + key));
    };
    if (key != UIAudioDefs::Btn_Normal) return load();
    // Loads on first use, and again if the kept clip is no longer live, so a stale clip is not
    // handed out.
    if (!engine::IsLive(_btnNormalClip)) _btnNormalClip = load();
    return _btnNormalClip;
}

engine::AudioSource* UIAudioManager::GetFreeAudioSource() {
    // A source whose loop flag is set is passed over even after it stops, until the flag is
    // cleared. Given one playing, one stopped but looping and one idle source, the third is
    // returned. Callers only borrow it: once its sound ends, a later effect may take the same
    // source.
    for (auto& source : _audioSrcList)
        if (source && !source->isPlaying() && !source->loop) return source.get();
    engine::AudioSource* added = AddSourceToRoot();
    if (added) _audioSrcList.emplace_back(added);
    return added;
}
