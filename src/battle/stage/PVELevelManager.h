#pragma once
// The battle scene's manager: opens the battle, keeps its clock and guard time, plays its music and
// stings, and shows the result once the end-of-stage report is answered.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/stage/DebugMode.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ActorData;

namespace engine {
class AudioSource;
class Fields;
}  // namespace engine

// The player's level before and after a won battle, for the win page.
struct LevelUpData {
    int oldLevel = 0;
    float oldExpPercent = 0;
    float newExpPercent = 0;
    bool isLevelUp = false;
};

class PVELevelManager : public engine::Behaviour {
public:
    enum class ResponseType { Success = 0, LogicError = 1, SystemError = 2 };
    enum class RequestFrom { CloseUp = 0, Http = 1 };
    // An item of the reply's "awards".
    struct SrvAward {
        int id = 0, count = 0, star = 0, level = 0, rev = 0;
    };
    // An item of the reply's "killAwards" (id a KillAwardType).
    struct KillAward {
        int id = 0, count = 0;
    };

    // The manager of the current scene, or null outside a battle.
    static PVELevelManager* Instance() { return _instance.get(); }

    // --- engine callbacks ---
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // --- the battle ---
    void InitBatttle();
    void LoadCityStage();
    // Without a role: the scene's own level and cover numbers.
    void InitEditorStage();
    // Opens the battle: interface, start time, guard time, frame-rate sampler.
    void GameStart();

    // --- music and stings ---
    void PlayTurFirstBGM();
    void PlayBackGround(int index);
    void PlayRain();
    void PlayRainEffect();
    // The chase music, `delay` seconds from now.
    void PlayChase(float delay);
    void PlayCloseUpSucc();
    void PlayCloseUpFailed();
    // The count-down sting of that 0-based index; nothing for an index without one.
    void PlayEffect(int index);
    void PlayGuoguan();
    void PlayScore();
    void PlayRankUp();
    void PlayWinMusic();
    void PlayFailedMusic();
    void StopBgMusic();

    // --- time-scale effect and debug data ---
    // Drives the time scale from 1 to SubTimePower over SubTimeContinue real seconds along `curve`;
    // nothing while the bullet time or a held breath owns the time scale.
    void SubTimeScale();
    // The editor's overrides of the player's record (never on a device).
    void TryToUseDebugData(ActorData& data) { debugMode.DebugMe(data); }
    DebugMode debugMode;

    // --- the end of the battle ---
    // Stops the battle and sends the report to the end service of the game mode; once per run.
    void EndGame(bool isWin);
    // The frame rate and quality saved for a measured average frame rate.
    static std::pair<int, std::string> TunedPerformance(int average);

    // The "result" items "id=param1|param2|status", joined by ",".
    class Conditions {
    public:
        void AddCondition(int cid, int p1, int p2, int status);
        std::string ToString() const;

    private:
        std::vector<std::string> items;
    };

    // --- the result ---
    void TryShowResult(RequestFrom from, bool isWin);
    void OnLevelSuccess(const nlohmann::json& data);
    void OnLevelFail(const nlohmann::json& data);

    // --- read by the battle ---
    float Guardtime() const { return _guardtime; }
    void Guardtime(float v) { _guardtime = v; }
    bool IsBulletFlyTime() const { return _IsBulletflyTime; }
    void IsBulletFlyTime(bool v) { _IsBulletflyTime = v; }
    bool IsBattleProcessing() const { return _isBattleProcessing; }
    float GameStartTime() const { return _gameStartTime; }
    float GameTime() const { return _gameEndTime - _gameStartTime; }

    // --- editor-set ---
    std::vector<std::string> _backgroundMusics;  // clip paths by 1-based index; "" an empty slot
    std::string FirstBGM, _winMusic, _failedMusic, _closeupMissionSucc, _closeupMissionFail;
    std::vector<std::string> awardCountDownEffect;  // count-down stings by 0-based index
    std::string _challengeStageResult, _challengeScore, _RankUP;  // result stings
    std::string _RainMusic, _chaeseMusic;                          // rain ambience, chase music
    engine::AnimationCurve curve;  // shape of the time-scale effect
    float SubTimeContinue = 0;     // real seconds of the time-scale effect
    float SubTimePower = 1;        // the time scale it drives to
    bool isDebug = false;  // the stage was started directly, without the lobby

    // --- run-time ---
    float _gameStartTime = 0, _gameEndTime = 0, _guardtime = 0;
    bool _IsBulletflyTime = false;
    bool _isBattleProcessing = false;
    int _oldLevel = 0;
    float _oldExpPercent = 0;
    ResponseType _responseType = ResponseType::Success;
    int _errorCode = 0;
    nlohmann::json _responseData;
    // The battle's average frame rate when a sampler (CheckGameFps on "BattleUI") was attached.
    std::function<int()> mCheckGameFps;
    engine::TweenPtr timeScaleAnimator;  // the running time-scale effect
    std::map<std::string, std::string> lastReport;  // the report sent last
    LevelUpData levelUpData;  // the last win's level-up data
    std::vector<SrvAward> awards;
    std::vector<KillAward> killAwards;

    // A won lobby contract (800000 block): the lobby keeps it, and the day's count goes down.
    static void ContractWonBookkeeping(int stageId);

private:
    // After a won multi-kill, final or holiday stage: the mode's next stages are drawn.
    static void DrawNextSideStage(int mode);

    bool _endGameDone = false;  // EndGame ran in this run; cleared at GameStart
    void PlayMusic(const std::string& slot, const std::string& fallback, bool loop, float volume);
    static bool MusicOn();
    // Sets the slot's clip (none for an empty slot) on `source` and plays it.
    void PlayClip(engine::AudioSource* source, const std::string& path, bool loop, float volume, float delay = 0);
    // A sting on the effect source, stopped first; the volume stays.
    void PlaySting(const std::string& path);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _effectAudioSource;
    static inline engine::Ref<PVELevelManager> _instance;
};
