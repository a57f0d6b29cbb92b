/*
 * Plays one background sound and a pool of short effects. Awake creates the sources and reads the
 * tables that give an effect id its path, track limit and clip. PlayEffect binds a handle to a
 * free source: the source's index becomes the handle's InstanceId and its key in _usedHandlers,
 * and a count per id goes up. StopEffect, StopAllEffect and Update undo that binding, Update for
 * effects that ended by themselves. The map, the handle and the count must change together, or
 * tracks stay taken.
 */
#include "ui/audio/AudioManager.h"

#include <algorithm>

#include "battle/weapons/PVECameraController.h"
#include "core/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "resources/AudioResourceDic.h"
#include "resources/ResManager.h"

namespace Wexlo {
namespace {
const bool registered_AudioManager = engine::ComponentRegistry::Register<AudioManager>("Wexlo.AudioManager");

// Within 20 units everything sounds alike; beyond, the volume falls with the squared distance.
constexpr float kNearSquared = 400;
constexpr float kNearVolume = 0.6666667f;

// A clip is stored as its path. On reading, a path loads the clip again, while an empty one leaves
// the field as it was.
void ClipField_AudioManager(engine::Fields& f, const std::string& name,
                            std::shared_ptr<engine::AudioClip>& clip) {
    std::string path = clip ? clip->path() : "";
    f.Asset(name, path);
    if (f.reading() && !path.empty()) clip = engine::Resources::Load<engine::AudioClip>(path);
}
}  // namespace

// --- life ---

void AudioManager::Awake() {
    _instance = this;
    _backgroundAudiosource = gameObject()->AddComponent<engine::AudioSource>();
    _usedHandlers.clear();
    _pathDic.clear(), _trackDic.clear(), _onPlayDic.clear(), _clipDic.clear();
    _effectAudiosources.clear();
    // The pool never grows after this: effectTrack is the number of effects that can sound at
    // once, over all ids.
    for (int32_t i = 0; i < effectTrack; ++i)
        _effectAudiosources.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
    ReadConfig();
    // Needs the background source created above; PlayOnBackground does nothing without one.
    PlayBackground(true);
}

void AudioManager::Start() {
    // Looked up just once. If there is no camera now, PlayWithDistance keeps using the near
    // volume.
    if (PVECameraController* camera = PVECameraController::Instance(); camera && camera->Core())
        _cameraTransform = camera->Core()->gameObject();
}

void AudioManager::Update() {
    for (size_t i = 0; i < _effectAudiosources.size(); ++i) {
        engine::AudioSource* source = _effectAudiosources[i].get();
        if (!source || source->isPlaying()) continue;
        if (auto held = _usedHandlers.find(static_cast<int32_t>(i)); held != _usedHandlers.end()) {
            // A copy, because erasing the entry drops the map's own reference while the effect's
            // id is still needed for the count.
            Handle handle = held->second;
            handle->ResetInstance();
            _usedHandlers.erase(held);
            DecAudioPlayCount(handle->EffectId);
        }
        // Idle sources let go of their clip, whether or not a handle was bound to them.
        source->clip = nullptr;
    }
}

void AudioManager::OnDestroy() {
    _effectAudiosources.clear();
    _usedHandlers.clear();
    _pathDic.clear(), _trackDic.clear(), _onPlayDic.clear(), _clipDic.clear();
}

void AudioManager::Serialize(engine::Fields& f) {
    ClipField_AudioManager(f, "_backgroundClip", _backgroundClip);
    ClipField_AudioManager(f, "_winClip", _winClip);
    ClipField_AudioManager(f, "_loseClip", _loseClip);
    f.Field("effectTrack", effectTrack);
}

void AudioManager::ReadConfig() {
    auto asset =
        engine::AssetAs<engine::DataAsset>(ResManager::GetInstance().Load(AudioResourceDic::Path, true));
    // Leaving early keeps the tables empty; PlayEffect then finds no path and hands each handle
    // back without playing.
    if (!asset || asset->dataType != "AudioResourceDic") return;
    auto dic = AudioResourceDic::FromAsset(asset);
    if (!dic) return;
    for (const AudioResourceElement& e : dic->audios) {
        // Ids are meant to be unique; a repeated one keeps its first entry.
        if (_pathDic.count(e.id)) continue;
        _pathDic[e.id] = e.path;
        _trackDic[e.id] = e.maxTrack;
        _clipDic[e.id] = e.audioClip;
    }
}

// --- effects ---

AudioManager::Handle AudioManager::PlayEffect(const Handle& handle, bool loop, float volume) {
    // An InstanceId of 0 or more means the handle already holds a source, so a second call doesn't
    // start it twice. The handle is returned in every case, and its InstanceId tells whether it
    // got a source.
    if (!handle || handle->InstanceId >= 0) return handle;
    auto path = GetPathById(handle->EffectId);
    if (!path) return handle;
    handle->Path = *path;
    auto track = _trackDic.find(handle->EffectId);
    const int32_t maxTrack = track == _trackDic.end() ? 0 : track->second;
    // With a limit of 2, a third call for the same id is refused until one of the two ends or is
    // stopped. A limit of 0 never plays.
    if (PlayCount(handle->EffectId) >= maxTrack) return handle;
    int32_t index = -1;
    // Takes the lowest index without a handle. A source that has just fallen silent still counts
    // as taken until Update releases it.
    for (int32_t i = 0; i < static_cast<int32_t>(_effectAudiosources.size()); ++i)
        if (!_usedHandlers.count(i)) {
            index = i;
            break;
        }
    if (index < 0) return handle;
    // Booked before the clip is loaded. If loading fails, the source stays silent and the next
    // Update releases the handle and the count again.
    IncreaseAudioPlayCount(handle->EffectId);
    handle->InstanceId = index;
    _usedHandlers[index] = handle;
    PlayEffectWithFullPath(handle->Path, _effectAudiosources[index].get(), loop, volume);
    return handle;
}

AudioManager::Handle AudioManager::PlayWithDistance(const Handle& handle, const engine::Transform& from,
                                                    bool loop) {
    float volume = kNearVolume;
    // Without a battle camera there is no listener to be far from.
    if (_cameraTransform) {
        const engine::Vector3 d = from.position() - _cameraTransform->transform().position();
        // Squared lengths are compared, which spares the square root. At 40 units the square is
        // 1600, so the volume is 400 / 1600 = 0.25.
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (squared >= kNearSquared) volume = kNearSquared / squared;
    }
    return PlayEffect(handle, loop, volume);
}

void AudioManager::StopEffect(const Handle& handle) {
    if (!handle || handle->InstanceId < 0) return;
    const int32_t index = handle->InstanceId;
    if (index >= static_cast<int32_t>(_effectAudiosources.size())) return;
    if (engine::AudioSource* source = _effectAudiosources[index].get()) {
        source->Stop();
        DecAudioPlayCount(handle->EffectId);
    }
    // With the entry gone, Update can't count the same effect down a second time.
    _usedHandlers.erase(index);
    handle->ResetInstance();
}

void AudioManager::StopAllEffect() {
    for (auto& source : _effectAudiosources)
        if (source && source->isPlaying()) source->Stop();
    // Also releases effects that have ended but that Update hasn't collected yet. The map is
    // cleared after the loop, as erasing inside it would invalidate the iteration.
    for (auto& [index, handle] : _usedHandlers) {
        DecAudioPlayCount(handle->EffectId);
        handle->ResetInstance();
    }
    _usedHandlers.clear();
}

void AudioManager::PlayEffectWithFullPath(const std::string& path, engine::AudioSource* source, bool loop,
                                          float volume) {
    auto clip = engine::AssetAs<engine::AudioClip>(ResManager::GetInstance().Load(path, false));
    if (!clip) {
        Debug::LogWarning("the effect sound not exist: " + path);
        return;
    }
    if (!source) return;
    source->setVolume(volume);
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

// Uses the clip from the configuration and a source given by the caller. It binds no handle and
// changes no count, so the track limit doesn't apply and StopEffect has nothing to stop it by.
void AudioManager::PlayEffectWithId(const std::string& id, engine::AudioSource* source, bool loop,
                                    float volume) {
    auto found = _clipDic.find(id);
    if (found == _clipDic.end() || !engine::IsLive(found->second)) {
        Debug::LogWarning("the effect sound not exist " + id);
        return;
    }
    if (!source) return;
    source->setVolume(volume);
    source->clip = found->second;
    source->loop = loop;
    source->Play();
}

std::optional<std::string> AudioManager::GetPathById(const std::string& id) const {
    auto found = _pathDic.find(id);
    if (found == _pathDic.end()) {
        Debug::LogWarning("the audio source not exist! id : " + id);
        return std::nullopt;
    }
    return found->second;
}

int32_t AudioManager::IncreaseAudioPlayCount(const std::string& id) {
    return ++_onPlayDic[id];
}

int32_t AudioManager::DecAudioPlayCount(const std::string& id) {
    int32_t& count = _onPlayDic[id];
    // Held at zero, since a count of -1 would let a limit of 2 admit three effects at once.
    count = std::max(0, count - 1);
    return count;
}

int32_t AudioManager::PlayCount(const std::string& id) const {
    // Looks up with find, so asking about an id that never played adds no entry.
    auto found = _onPlayDic.find(id);
    return found == _onPlayDic.end() ? 0 : found->second;
}

bool AudioManager::CheckOnPlay(int32_t index) const {
    return _usedHandlers.count(index) > 0;
}

// --- background ---

void AudioManager::PlayOnBackground(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!_backgroundAudiosource) return;
    // One source serves all background sound, so each new clip replaces the one before it.
    _backgroundAudiosource->Stop();
    _backgroundAudiosource->clip = clip;
    _backgroundAudiosource->loop = loop;
    _backgroundAudiosource->Play();
}

void AudioManager::PlayBackground(bool loop) {
    PlayOnBackground(_backgroundClip, loop);
}

void AudioManager::PlayBackground(const std::string& path, bool loop) {
    PlayOnBackground(engine::AssetAs<engine::AudioClip>(ResManager::GetInstance().Load(path, false)), loop);
}

void AudioManager::StopBackground() {
    if (_backgroundAudiosource) _backgroundAudiosource->Stop();
}

void AudioManager::PauseBackground() {
    if (_backgroundAudiosource && _backgroundAudiosource->isPlaying()) _backgroundAudiosource->Pause();
}

void AudioManager::ResumeBackground() {
    // Counterpart of PauseBackground; a source that is already playing is left alone.
    if (_backgroundAudiosource && !_backgroundAudiosource->isPlaying()) _backgroundAudiosource->UnPause();
}

// Takes over the background source and plays once, so the music doesn't come back until
// PlayBackground is called. PlayLose works the same way.
void AudioManager::PlayWin() {
    PlayOnBackground(_winClip, false);
}

void AudioManager::PlayLose() {
    PlayOnBackground(_loseClip, false);
}

}  // namespace Wexlo
