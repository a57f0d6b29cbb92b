#pragma once
// The battle scenes' sound player: effects by id of the audio configuration "Data/AudioConfig" on
// a fixed pool of sources, each id holding at most its `maxTrack` sources at once, every play
// tracked by the caller's handle; and the battle's background, win and lose clips.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/weapons/EffectHandler.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/media/AudioSource.h"

namespace Wexlo {

class AudioManager : public engine::Behaviour {
public:
    using Handle = std::shared_ptr<EffectHandler>;

    // The player of the current battle scene; null elsewhere.
    static AudioManager* Instance() { return _instance.get(); }

    // --- effects ---
    // Takes the lowest free source for the handle's id within its limit; a handle already holding a
    // source, an unknown id, a full id or a full pool plays nothing. Gives the handle back.
    Handle PlayEffect(const Handle& handle, bool loop, float volume);
    // The same with a volume from the distance between `from` and the battle camera.
    Handle PlayWithDistance(const Handle& handle, const engine::Transform& from, bool loop);
    // Frees the handle's source at once (so the next play may take it in the same frame).
    void StopEffect(const Handle& handle);
    void StopAllEffect();
    void PlayEffectWithFullPath(const std::string& path, engine::AudioSource* source, bool loop,
                                float volume);
    void PlayEffectWithId(const std::string& id, engine::AudioSource* source, bool loop, float volume);
    std::optional<std::string> GetPathById(const std::string& id) const;
    int32_t IncreaseAudioPlayCount(const std::string& id);
    int32_t DecAudioPlayCount(const std::string& id);  // never below 0
    // Whether a handle holds that source.
    bool CheckOnPlay(int32_t index) const;

    // --- background ---
    void PlayBackground(bool loop);
    void PlayBackground(const std::string& path, bool loop);
    void StopBackground();
    void PauseBackground();
    void ResumeBackground();
    // The win or lose clip once, in place of the background.
    void PlayWin();
    void PlayLose();

    // --- inspection ---
    engine::AudioSource* BackgroundSource() const { return _backgroundAudiosource.get(); }
    const std::vector<engine::Ref<engine::AudioSource>>& EffectSources() const { return _effectAudiosources; }
    // Sources the id holds now.
    int32_t PlayCount(const std::string& id) const;

    // --- engine callbacks ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- set on the scene object ---
    std::shared_ptr<engine::AudioClip> _backgroundClip, _winClip, _loseClip;
    int32_t effectTrack = 50;  // effect sources of the pool
    // The listener for distance volumes: the battle camera's core, taken when the scene starts.
    engine::Ref<engine::SceneObject> _cameraTransform;

private:
    void ReadConfig();
    // The background source once more from the start with that clip.
    void PlayOnBackground(const std::shared_ptr<engine::AudioClip>& clip, bool loop);

    static inline engine::Ref<AudioManager> _instance;
    engine::Ref<engine::AudioSource> _backgroundAudiosource;
    std::vector<engine::Ref<engine::AudioSource>> _effectAudiosources;
    std::map<int32_t, Handle> _usedHandlers;      // source index -> the handle holding it
    std::map<std::string, std::string> _pathDic;  // id -> clip path
    std::map<std::string, int32_t> _trackDic;     // id -> most sources it may hold at once
    std::map<std::string, int32_t> _onPlayDic;    // id -> sources it holds now
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _clipDic;  // id -> the configured clip
};

}  // namespace Wexlo
