#pragma once
// The battle's one setter of the game time scale (static side), and the level manager of a two-sided
// versus scene (instance side): its enemy-side warnings, end-of-level slow motion and music.
#include <memory>
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PvpGameRoutine;
class Bunker;

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace Wexlo {

class ActorManager;
class MMEffectAgent;

class LevelManager : public engine::Behaviour {
public:
    // --- time scale and pause (static, for every battle) ---
    static float TimeScale();
    // Unpaused: the engine's scale and a fixed step of scale / 30 (30 physics steps a real second);
    // paused: only remembered for the end of the pause.
    static void TimeScale(float value);
    static bool Pause() { return _pause; }
    static void Pause(bool value);
    static LevelManager* Instance() { return _instance.get(); }
    static void ClearStaticData();
    // Tests: the state of a fresh run.
    static void ResetStatics();

    // --- level start and sound ---
    void StartLevel(int levelID);
    void PlayBackGround();
    void PlayWinMusic() { PlayOnce(_winMusic); }
    void PlayWinAudio() { PlayOnce(_winMusic); }
    void PlayFailedMusic() { PlayOnce(_failedMusic); }
    void PlayFailedAudio() { PlayOnce(_failedMusic); }
    void PlayComboAudio();
    void PlayGrandAudio();
    void PlayHeadshotAudio();
    void PlayHeartbeatAudio();
    void StopHeartBeatAudio();
    Bunker* GetRandomBunker(int side, int sidePos);

    // --- readers ---
    bool LevelEnd() const { return _levelEnd; }
    Wexlo::ActorManager* GetActorManager() const { return _actorManager; }
    MMEffectAgent* EffectAgent() const { return _effectAgent.get(); }
    PvpGameRoutine* GameRoutine() const { return _pvpGameRoutine.get(); }

    // --- bus handlers ---
    MaybeOptions OnSpawnEnemy(bool, const MaybeOptions&) { return std::nullopt; }
    MaybeOptions OnLevelFinish(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnLastEnemyDie(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnLockAllControll(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnEndTriggerEnter(bool hasCallBack, const MaybeOptions& options);
    // Does nothing; the reborn countdown ends here.
    MaybeOptions OnPlayerReborn(bool, const MaybeOptions&) { return std::nullopt; }
    MaybeOptions OnLockPvpUiControll(bool, const MaybeOptions&) { return std::nullopt; }
    // [netID, side] -> after 3 s of game time, the reborn handler with [netID, side, draw 0..998].
    MaybeOptions OfflineReborn(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // Set in the scene.
    engine::Ref<engine::SceneObject> _battleUI;
    std::vector<std::shared_ptr<engine::AudioClip>> _backgroundMusic;
    std::shared_ptr<engine::AudioClip> _winMusic, _failedMusic;

private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayEffect(const std::string& name, bool stop = false);
    void RegisterHandlers(bool on);

    static bool _pause;
    static float _timeScaleWanted;  // restored when the pause ends
    static engine::Ref<LevelManager> _instance;

    Wexlo::ActorManager* _actorManager = nullptr;
    bool _levelEnd = false;
    engine::Ref<MMEffectAgent> _effectAgent;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<PvpGameRoutine> _pvpGameRoutine;
    bool _enemyLeft = false, _enemyRight = false;  // last reported sides
};

}  // namespace Wexlo
