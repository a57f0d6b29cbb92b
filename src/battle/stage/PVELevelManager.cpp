/*
 * Runs a battle from scene load to result screen, along with its music and sounds. Awake claims
 * the single instance and records the role's level and experience; GameStart opens the screen and
 * re-arms the end; EndGame halts the fight, builds a text report and sends it to the current
 * mode's service. The answer arrives through callbacks that store it in _responseData or
 * _errorCode, set _responseType and then call TryShowResult, which picks the win screen, the fail
 * screen or an error popup. The win path measures progress against the values taken in Awake, so
 * they must stay untouched until then.
 */
#include "battle/stage/PVELevelManager.h"

#include <locale>
#include <sstream>

#include "app/CheckGameFps.h"  // layer: the app frame's sampler, which the battle attaches to its screen
#include "app/GameRoot.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/BunkersInitor.h"
#include "battle/interface/BtManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/DropDataManager.h"
#include "battle/stage/LevelScoreManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/weapons/HeartCD.h"
#include "common/GlobalMiscData.h"
#include "services/MultipleStageEndService.h"
#include "services/RewardEndService.h"
#include "services/SpecialActionEndService.h"
#include "services/StageEndService.h"
#include "services/TargetRangeEndService.h"
#include "battle/stage/StageManager.h"
#include "engine/device/Settings.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityManager.h"
#include "core/EventDispatcher.h"
#include "platform/CloudSaveService.h"
#include "data/LocalDataManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/ResManager.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "data/Localization.h"

namespace {
const bool registered_PVELevelManager =
    engine::ComponentRegistry::Register<PVELevelManager>("PVELevelManager");
}

// The first instance wins. A second one destroys itself and returns before InitBatttle, so it
// neither loads the stage objects again nor adds audio sources.
void PVELevelManager::Awake() {
    if (_instance && _instance.get() != this) {
        engine::SceneObject::Destroy(this);
        return;
    }
    _instance = this;
    InitBatttle();
}

void PVELevelManager::OnDestroy() {
    // A destroyed duplicate also comes through here and must not clear the pointer to the instance
    // that is still running.
    if (_instance.get() == this) _instance = nullptr;
}

void PVELevelManager::Serialize(engine::Fields& f) {
    f.Field("_backgroundMusics", _backgroundMusics);
    f.Asset("FirstBGM", FirstBGM);
    f.Asset("_winMusic", _winMusic);
    f.Asset("_failedMusic", _failedMusic);
    f.Asset("_closeupMissionSucc", _closeupMissionSucc);
    f.Asset("_closeupMissionFail", _closeupMissionFail);
    f.Field("isDebug", isDebug);
    f.Field("awardCountDownEffect", awardCountDownEffect);
    f.Asset("_challengeStageResult", _challengeStageResult);
    f.Asset("_challengeScore", _challengeScore);
    f.Asset("_RankUP", _RankUP);
    f.Asset("_RainMusic", _RainMusic);
    f.Asset("_chaeseMusic", _chaeseMusic);
    f.Field("curve", curve);
    f.Field("SubTimeContinue", SubTimeContinue);
    f.Field("SubTimePower", SubTimePower);
}

void PVELevelManager::InitBatttle() {
    if (auto role = UserRoleManager::Instance().userRoleInfo) {
        // Kept as the "before" side of the result screen: OnLevelSuccess reads the role again and
        // shows the difference.
        _oldLevel = role->srvData.lv;
        // The top level needs nothing more: full, never a division by zero.
        _oldExpPercent = UserRoleInfo::GetLvProgress(role->srvData.lv, role->srvData.exp);
        LoadCityStage();
    } else {
        InitEditorStage();
    }
    // Looked up before the effect source is added. The other way round, GetComponent could return
    // the effect source, and a sting would then cut off the music.
    if (!_audioSource) _audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
    _audioSource->playOnAwake = false;
    _effectAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    _effectAudioSource->playOnAwake = false;
    _effectAudioSource->spatialBlend = 0;
}

void PVELevelManager::InitEditorStage() {
    // A scene opened straight in the editor carries its own level and cover numbers.
    TaskLevel* level = nullptr;
    // The two components may sit under different scene roots, so the search goes through all of
    // them and keeps the first of each kind.
    BunkersInitor* initor = nullptr;
    for (engine::SceneObject* root : engine::SceneObject::RootObjects()) {
        if (!level) level = root->GetComponentInChildren<TaskLevel>();
        if (!initor) initor = root->GetComponentInChildren<BunkersInitor>();
    }
    if (!level || !initor || level->_levelId == 0) return;
    auto& section = SectionManager::Instance();
    // The cover and barrel numbers belong to the selected stage, so the id has to be accepted
    // before they are read; a refused id leaves the covers as they are.
    if (!section.SetSubLevelId(level->_levelId)) return;
    initor->Init(section.PlayerBunkerHp(), section.EnemyBunkerHp(), section.BarrelHp(), section.BarrelDamage());
}

// Creates up to two stage objects under fixed names. Each is optional: an empty path or a failed
// load skips that object and still tries the other. Stage 1020 creates neither.
void PVELevelManager::LoadCityStage() {
    const auto& section = SectionManager::Instance();
    if (section.stageLevel && section.stageLevel->id == 1020) return;
    const std::pair<std::string, const char*> objects[] = {{section.AnimatorConfigPath(), "AnimatorManager"},
                                                           {section.LevelConfigPath(), "LevelConfig"}};
    for (const auto& [path, name] : objects) {
        if (path.empty()) continue;
        auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
        if (!tpl) continue;  // the stage runs without it
        if (auto* obj = engine::Instantiate(tpl)) obj->setName(name);
    }
}

// Clears _endGameDone, without which EndGame would return at once in a second run on the same
// manager.
void PVELevelManager::GameStart() {
    _isBattleProcessing = true;
    _endGameDone = false;
    if (auto* root = GameRoot::Instance()) {
        if (auto ui = engine::AsTemplate(root->battleUIPrefab)) {
            if (auto* obj = engine::Instantiate(ui)) {
                obj->setName("BattleUI");
                obj->SetActive(true);
                if (auto* screen = obj->GetComponent<PVEUIManager>()) screen->Init();
                // The first battles after the tutorial, before a frame rate was saved, measure one.
                if (root->LockFps < 1 && GlobalMiscData::TutorialPhase() > 2) {
                    // The callback holds an engine reference, not a raw pointer, so if the screen
                    // is destroyed before the battle ends it answers 0 instead of touching a dead
                    // component.
                    engine::Ref<CheckGameFps> sampler(obj->AddComponent<CheckGameFps>());
                    mCheckGameFps = [sampler] { return sampler ? sampler->FrameAverage() : 0; };
                }
            }
        }
    }
    _gameStartTime = engine::Time::time();
    const auto& section = SectionManager::Instance();
    // Copied at the start; a battle without a stage row gets a guard time of 0.
    _guardtime = section.stageLevel ? section.stageLevel->guardtime : 0;
    _IsBulletflyTime = false;
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnStageStart(GlobalMiscData::Instance()._gameMode, section.subLevelId);
    engine::Trace::Line("battle", "GameStart " + std::to_string(section.subLevelId));
}

bool PVELevelManager::MusicOn() { return LocalDataManager::Instance().GetSettingMusicState() != 0; }

// The slot's own path wins and the fallback serves only an empty slot. When nothing loads, the
// clip already in the source is played again; with no clip at all the call does nothing. A
// negative volume leaves the current volume alone.
void PVELevelManager::PlayMusic(const std::string& slot, const std::string& fallback, bool loop, float volume) {
    if (!_audioSource) return;
    const std::string& path = slot.empty() ? fallback : slot;
    std::shared_ptr<engine::AudioClip> clip;
    if (!path.empty()) clip = engine::Resources::Load<engine::AudioClip>(path);
    if (clip) _audioSource->clip = clip;
    if (!_audioSource->clip) return;
    _audioSource->loop = loop;
    if (volume >= 0) _audioSource->setVolume(volume);
    _audioSource->Play();
    engine::Trace::Line("battle", "music " + path);
}

void PVELevelManager::PlayTurFirstBGM() { PlayMusic(FirstBGM, "Sound/Start_BGM", false, 1); }

// The index counts from 1: index 2 plays _backgroundMusics[1]. Only the first two have a fallback,
// so an empty third slot makes PlayMusic reuse the clip the source already holds.
void PVELevelManager::PlayBackGround(int index) {
    if (!MusicOn() || index < 1 || index > static_cast<int>(_backgroundMusics.size())) return;
    std::string fallback = index == 1 ? "Sound/Battle_01" : index == 2 ? "Sound/Battle_02" : "";
    PlayMusic(_backgroundMusics[index - 1], fallback, true, 1);
}

void PVELevelManager::PlayClip(engine::AudioSource* source, const std::string& path, bool loop, float volume,
                               float delay) {
    if (!source) return;
    // Unlike PlayMusic, this replaces the clip even when the path is empty or the load fails, so a
    // missing sound stays silent and does not repeat the previous one.
    source->clip = path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
    if (!source->clip) return;
    source->loop = loop;
    if (volume >= 0) source->setVolume(volume);
    if (delay > 0)
        source->PlayDelayed(delay);
    else
        source->Play();
    engine::Trace::Line("battle", "sound " + path);
}

// Stings share one source, so a new one cuts off the one still playing. Nothing here asks
// MusicOn(), so they play whatever the music setting is.
void PVELevelManager::PlaySting(const std::string& path) {
    if (!_effectAudioSource) return;
    _effectAudioSource->Stop();
    PlayClip(_effectAudioSource.get(), path, false, -1);
}

void PVELevelManager::PlayRain() { PlayClip(_audioSource.get(), _RainMusic, true, 1); }
void PVELevelManager::PlayRainEffect() { PlayClip(_effectAudioSource.get(), _RainMusic, true, 2); }
void PVELevelManager::PlayChase(float delay) { PlayClip(_audioSource.get(), _chaeseMusic, true, 0.85f, delay); }

void PVELevelManager::PlayEffect(int index) {
    // The index counts from 0 here, unlike in PlayBackGround; anything outside the list is
    // ignored.
    if (index < 0 || index >= static_cast<int>(awardCountDownEffect.size())) return;
    PlaySting(awardCountDownEffect[static_cast<size_t>(index)]);
}

void PVELevelManager::PlayGuoguan() { PlaySting(_challengeStageResult); }
void PVELevelManager::PlayScore() { PlaySting(_challengeScore); }
void PVELevelManager::PlayRankUp() { PlaySting(_RankUP); }

// Animates the global time scale from 1 towards SubTimePower. It stays out of the way while
// BtManager reports IsInBt or the heart is in its isInHeartCd state, so the two do not write the
// scale against each other.
void PVELevelManager::SubTimeScale() {
    const HeartCD* heart = HeartCD::instance();
    if (BtManager::IsInBt() || (heart && heart->isInHeartCd)) return;
    // The running tween is stopped before the scale goes back to 1; otherwise it could write its
    // own value over the reset. Starting from 1 keeps quick repeats from building on a
    // half-changed scale.
    if (timeScaleAnimator) timeScaleAnimator->Kill();
    engine::Time::setTimeScale(1);
    timeScaleAnimator = engine::Tweens::Float([] { return engine::Time::timeScale(); },
                                              [](float v) { engine::Time::setTimeScale(v); }, SubTimePower,
                                              SubTimeContinue)
                            ->SetUpdate(true)
                            ->SetTarget(this);
    // The authored curve is used only when it has keys; without any, the tween keeps its default
    // easing.
    if (curve.length() > 0) timeScaleAnimator->SetEase(curve);
}

void PVELevelManager::PlayCloseUpSucc() { PlayMusic(_closeupMissionSucc, "", false, -1); }
void PVELevelManager::PlayCloseUpFailed() { PlayMusic(_closeupMissionFail, "Sound/Lose_01", false, -1); }

void PVELevelManager::PlayWinMusic() {
    if (MusicOn()) PlayMusic(_winMusic, "Sound/Win_01", false, 1);
}

void PVELevelManager::PlayFailedMusic() {
    // The empty check is needed here: with neither slot nor fallback, PlayMusic would restart
    // whatever clip the source still holds.
    if (MusicOn() && !_failedMusic.empty()) PlayMusic(_failedMusic, "", false, -1);
}

void PVELevelManager::StopBgMusic() {
    if (_audioSource) _audioSource->Stop();
}

// Relies on the response fields, so the callbacks in EndGame must fill them before calling. Both
// kinds of error end in a popup that leads back to the lobby, whatever the verdict was.
void PVELevelManager::TryShowResult(RequestFrom /*from*/, bool isWin) {
    // Captures nothing, so the popup can still call it after this manager has been destroyed.
    auto backToLobby = [] { PageManager::Instance().GoScene("UIScene", Options{std::string("GameMainPage")}); };
    switch (_responseType) {
        case ResponseType::SystemError:
            // A system error shows one general text followed by the code, while a logic error
            // below uses the code itself as the text key: code 1203 looks up "1203".
            HudManager::Instance().PopErrPopView(
                _errorCode, Wexlo::Localization::GetText("warn074") + " " + std::to_string(_errorCode), backToLobby);
            break;
        case ResponseType::LogicError:
            HudManager::Instance().PopErrPopView(_errorCode, Wexlo::Localization::GetText(std::to_string(_errorCode)),
                                                 backToLobby);
            break;
        case ResponseType::Success:
            CloudSaveService::Instance().GetSaveDate();  // saves only when the player turned it on
            if (isWin) {
                OnLevelSuccess(_responseData);
            } else {
                OnLevelFail(_responseData);
                PlayFailedMusic();
            }
            break;
    }
}

namespace {
// Tolerates any shape of answer: a missing key or a value that is not an array gives an empty
// list, and entries that are not objects are skipped. A field that is missing or not an integer
// keeps its default, so {"id": 5, "count": "2"} yields id 5 and an untouched count.
template <class T>
std::vector<T> ReadArray(const nlohmann::json& data, const char* key) {
    std::vector<T> out;
    if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return out;
    for (const auto& item : data[key]) {
        if (!item.is_object()) continue;
        T t;
        auto get = [&](const char* name, int& v) {
            if (item.contains(name) && item[name].is_number_integer()) v = item[name].get<int>();
        };
        // Decided at compile time, because KillAward is read for id and count only and the longer
        // branch must not be compiled for it.
        if constexpr (std::is_same_v<T, PVELevelManager::SrvAward>) {
            get("id", t.id), get("count", t.count), get("star", t.star), get("level", t.level), get("rev", t.rev);
        } else {
            get("id", t.id), get("count", t.count);
        }
        out.push_back(t);
    }
    return out;
}
}  // namespace

void PVELevelManager::OnLevelSuccess(const nlohmann::json& data) {
    if (auto* root = GameRoot::Instance()) root->ResumeGame();
    awards = ReadArray<SrvAward>(data, "awards");
    killAwards = ReadArray<KillAward>(data, "killAwards");
    // These defaults stand when there is no role: old values from the battle's start, no new
    // progress, no level-up.
    levelUpData = LevelUpData{_oldLevel, _oldExpPercent, 0, false};
    if (auto role = UserRoleManager::Instance().userRoleInfo) {
        const int level = role->srvData.lv;
        // Whole levels gained are added to the progress within the new level. Going from level 3
        // to level 5 with a quarter of it filled gives 0.25 + 2 = 2.25, so the integer part tells
        // how many times the bar fills up.
        levelUpData.newExpPercent =
            UserRoleInfo::GetLvProgress(level, role->srvData.exp) + static_cast<float>(level - _oldLevel);
        levelUpData.isLevelUp = _oldLevel < level;
    }
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnStageSuc(GlobalMiscData::Instance()._gameMode, SectionManager::Instance().subLevelId, levelUpData,
                              awards, LevelScoreManager::TotalScore());
    EventDispatcher::SendEvent("Data_Game_Success", Options{});
    if (PVEUIManager* screen = PVEUIManager::Instance())
        screen->ShowWin(levelUpData, awards, killAwards, LevelScoreManager::TotalScore());
    PlayWinMusic();
}

// A loss can still carry awards, but kill awards belong to a win: the member is emptied so that
// none from an earlier result remain, and the screen gets an empty list.
void PVELevelManager::OnLevelFail(const nlohmann::json& data) {
    awards = ReadArray<SrvAward>(data, "awards");
    killAwards.clear();
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        analytics->OnStageFail(GlobalMiscData::Instance()._gameMode, SectionManager::Instance().subLevelId);
    EventDispatcher::SendEvent("Data_Game_Fail", Options{});
    if (PVEUIManager* screen = PVEUIManager::Instance()) screen->ShowFailed(awards, {});
}

// --- the end of the battle ---

void PVELevelManager::Conditions::AddCondition(int cid, int p1, int p2, int status) {
    // One entry reads "id=p1|p2|status": objective 12 with parameters 30 and 0, completed, becomes
    // "12=30|0|1".
    items.push_back(std::to_string(cid) + "=" + std::to_string(p1) + "|" + std::to_string(p2) + "|" +
                    std::to_string(status));
}

std::string PVELevelManager::Conditions::ToString() const {
    std::string out;
    // The comma goes in front of every entry but the first, so there is none at either end, and a
    // stage without objectives gives an empty text.
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// The bands have no gaps for whole numbers: 55 and up gives 60 fps and High, 41 to 54 gives 30 and
// Low, 40 and below gives 30 and VeryLow.
std::pair<int, std::string> PVELevelManager::TunedPerformance(int average) {
    if (average > 54) return {60, GameRoot::Quality::High};
    if (average >= 41) return {30, GameRoot::Quality::Low};
    return {30, GameRoot::Quality::VeryLow};
}

namespace {
std::string TimeText_PVELevelManager(float seconds) {
    std::ostringstream text;
    // The classic locale fixes the decimal point and leaves out digit grouping, so the report
    // reads the same on every device. The stream's default precision keeps six significant digits:
    // 123.4567 becomes "123.457".
    text.imbue(std::locale::classic());
    text << seconds;
    return text.str();
}
}  // namespace

// Works in three stages: stop everything that still moves, collect the report from the objectives
// and the score counters, then send it to the service of the game mode. It returns before the
// answer is known; the result screen opens from the callbacks.
void PVELevelManager::EndGame(bool isWin) {
    // One report per run: a repeated verdict must not settle (or pay) the stage twice.
    if (_endGameDone) return;
    _endGameDone = true;
    // Set only when GameStart attached the sampler. It is read once, turned into a saved
    // performance level and then dropped.
    if (mCheckGameFps) {
        auto [fps, quality] = TunedPerformance(mCheckGameFps());
        if (auto* root = GameRoot::Instance()) root->SetPerformance(fps, quality);
        mCheckGameFps = nullptr;
    }
    // Cleared at each end so that an earlier loss leaves no flag behind; in this function only the
    // answer to a lost SinglePVE stage sets it again.
    PushgitManager::Instance().IsLoseTreasure = false;
    if (ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer())
        if (auto* player = dynamic_cast<AIPlayer*>(local->AIAgent())) {
            player->god = true;
            player->StopShowRate();
        }
    if (TaskLevel* spawner = TaskLevel::Instance()) spawner->StopSpawnEnemy();
    _isBattleProcessing = false;
    _gameEndTime = engine::Time::time();
    // Only agents with a behaviour tree to stop are concerned: the cast gives null for other kinds
    // and for a pawn without an agent. The shared list is emptied after the loop, since clearing
    // it inside would invalidate the iteration.
    for (const auto& pawn : Pawn::AlivedPawns())
        if (auto* agent = pawn ? dynamic_cast<Wexlo::AIBehaviorAgent*>(pawn->AIAgent()) : nullptr) agent->StopBT();
    Pawn::AlivedPawns().clear();
    StopBgMusic();
    const auto& section = SectionManager::Instance();
    // Without a selected stage there is nothing to settle: the fight has been stopped, but no
    // report goes out and no result screen follows.
    if (section.subLevelId == 0) return;

    Conditions conditions;
    for (const auto& t : TaskManager::CurrentStageTaskList())
        conditions.AddCondition(t->ID(), t->Param1(), t->Param2(), t->IsComplete() ? 1 : 0);
    // The lobby may offer a random video after a won stage.
    if (isWin) AdvertisingManager::Instance().PassTask = true;
    auto& gm = PVEGameManager::Instance();
    std::map<std::string, std::string> report;
    report["id"] = std::to_string(section.subLevelId);
    report["win"] = isWin ? "1" : "0";
    report["time"] = TimeText_PVELevelManager(GameTime());
    report["result"] = conditions.ToString();
    report["props"] = gm.GetPropsParamString();
    using Score = LevelScoreManager;
    report["score"] = std::to_string(Score::TotalScore());
    report["hs"] = std::to_string(Score::HeadShootCount());
    report["mk1"] = Score::CombosCountStringForSrv();
    report["kills"] = std::to_string(Score::killNum());
    report["killgem"] = Score::GemKillStringForSrv();
    report["killAward"] = Score::GoldAwardData();
    auto role = UserRoleManager::Instance().userRoleInfo;
    // Without a role the report still goes out, with player id 0.
    report["pid"] = std::to_string(role ? role->srvData.id : 0);
    report["chestkill"] = std::to_string(Score::ChestkillCount());
    report["limbakill"] = std::to_string(Score::LimbaKillCount());
    report["HoldBreath"] = std::to_string(Score::HoldBreath());
    // -1 means that no friend took part; the key is then left out of the report altogether.
    if (PVEGameManager::friendId != -1) report["fid"] = std::to_string(PVEGameManager::friendId);
    lastReport = report;

    // The answer may come after the scene is gone. The callbacks hold this engine reference and
    // test it before touching a member, where a captured this would dangle.
    engine::Ref<PVELevelManager> self(this);
    auto succ = [self, isWin](const nlohmann::json& data) {
        // Comes before the check on self, so the drop ids are cleared even when the manager no
        // longer exists.
        DropDataManager::Instance().ClearDropIDs();
        if (!self) return;
        self->_responseData = data;
        self->_responseType = ResponseType::Success;
        engine::Trace::Line("battle", "report answered");
        self->TryShowResult(RequestFrom::Http, isWin);
    };
    // Builds one handler per error type. The services report both kinds through the same int
    // signature, so the type has to be bound here for TryShowResult to tell them apart.
    auto failWith = [self, isWin](ResponseType type) {
        return [self, isWin, type](int code) {
            DropDataManager::Instance().ClearDropIDs();
            if (!self) return;
            self->_errorCode = code;
            self->_responseType = type;
            engine::Trace::Line("battle", "report refused " + std::to_string(code));
            self->TryShowResult(RequestFrom::Http, isWin);
        };
    };
    using Mode = GlobalMiscData::GameMode;
    switch (GlobalMiscData::Instance()._gameMode) {
        case Mode::SinglePVE:
            engine::Trace::Line("battle", "report sent to StageEndService");
            // A lost main stage asks for the treasure pack-back offer once its report is answered.
            StageEndService::Instance().stageEnd(
                report,
                [succ, isWin](const nlohmann::json& data) {
                    if (!isWin) PushgitManager::Instance().IsLoseTreasure = true;
                    succ(data);
                },
                failWith(ResponseType::LogicError), failWith(ResponseType::SystemError));
            break;
        case Mode::RewardMode:
            engine::Trace::Line("battle", "report sent to RewardEndService");
            RewardEndService::Instance().stageEnd(
                report,
                [succ](const nlohmann::json& data) {
                    // The next reward stage is drawn before succ opens the result screen, and not
                    // at all when the report is refused.
                    StageManager::Instance().SetRandomReward();
                    succ(data);
                },
                failWith(ResponseType::LogicError), failWith(ResponseType::SystemError));
            break;
        case Mode::BlackList:
            engine::Trace::Line("battle", "report sent to SpecialActionEndService");
            SpecialActionEndService::Instance().stageEnd(report, succ, failWith(ResponseType::LogicError),
                                                         failWith(ResponseType::SystemError));
            break;
        case Mode::TargetRange:
        case Mode::GVE: {
            // Contracts (GVE) and target range stages share one service and differ only in what a
            // win records: the contract count before sending, or the day's stage win after the
            // answer.
            const bool contract = GlobalMiscData::Instance()._gameMode == Mode::GVE;
            if (contract && isWin) ContractWonBookkeeping(section.subLevelId);
            engine::Trace::Line("battle", "report sent to TargetRangeEndService");
            // Copied by value for the callback: SectionManager is shared and may point at another
            // stage by the time the answer arrives.
            const int stageId = section.subLevelId;
            TargetRangeEndService::Instance().stageEnd(
                report,
                [succ, isWin, contract, stageId](const nlohmann::json& data) {
                    if (isWin && !contract) SDK::FalcrestSDKMgr::GetInstance().gaManager.StageWinDay(stageId);
                    succ(data);
                },
                failWith(ResponseType::LogicError), failWith(ResponseType::SystemError));
            break;
        }
        case Mode::MultipleHit:
        case Mode::FinalMode:
        case Mode::Activity: {
            // Taken now for the same reason: the global mode could have changed before the answer
            // comes back.
            const Mode mode = GlobalMiscData::Instance()._gameMode;
            engine::Trace::Line("battle", "report sent to MultipleStageEndService");
            MultipleStageEndService::Instance().stageEnd(
                report,
                [succ, isWin, mode](const nlohmann::json& data) {
                    // Activity stages come through here as well, but DrawNextSideStage draws only
                    // for FinalMode and MultipleHit and returns without effect for them.
                    if (isWin) DrawNextSideStage(static_cast<int>(mode));
                    succ(data);
                },
                failWith(ResponseType::LogicError), failWith(ResponseType::SystemError));
            break;
        }
        default:
            // Other modes have no settlement: the battle stays at its end.
            engine::Trace::Line("battle", "no end service for this mode");
            break;
    }
}

void PVELevelManager::ContractWonBookkeeping(int stageId) {
    const int offset = stageId - 800000;
    // Only stage ids 800000 to 899999 that were entered from the contract lobby count; any other
    // GVE win leaves the saved settings alone.
    if (offset < 0 || offset > 99999 || StageManager::Instance().GVEEntranceName != "ContractLobbyPage") return;
    engine::Settings::SetString("GVELobby", engine::Settings::GetString("CurGVELevelData"));
    const int left = engine::Settings::GetInt("GVEofDaily", 0);
    // The last contract of the day (1) and an unset count (0) both leave none: -1.
    if (left >= 0) engine::Settings::SetInt("GVEofDaily", left > 1 ? left - 1 : -1);
}

// Final stages are drawn from the current chapter. A MultipleHit stage first has to be checked
// against the running holiday activity, which draws from its own chapters.
void PVELevelManager::DrawNextSideStage(int gameMode) {
    const auto mode = static_cast<GlobalMiscData::GameMode>(gameMode);
    auto& stages = StageManager::Instance();
    const int chapter = SectionManager::Instance().CurChapterId();
    if (mode == GlobalMiscData::GameMode::FinalMode) return stages.SetRandomFinalStagelevel(chapter);
    if (mode != GlobalMiscData::GameMode::MultipleHit) return;
    auto holiday = Activity::ActivityManager::Instance().GetActivityAs<Activity::ActivityBattle>(
        Activity::E_Activity::Battle, Activity::E_ActivityGrop::National);
    const Wexlo::Stage* stage = SectionManager::Instance().CurStage();
    // All three are needed: a running holiday battle, a current stage, and that stage belonging to
    // the activity. If one is missing, the ordinary draw at the end applies.
    if (holiday && stage && holiday->CheckIsActivityStageLevel(stage->id)) {
        if (holiday->CurrentBattleType() == Activity::ActivityBattle::E_BattleType::Dark)
            stages.SetRandomDarkAgeStagelevel(holiday->DarkChapterId());
        else if (holiday->CurrentBattleType() == Activity::ActivityBattle::E_BattleType::Zombi)
            stages.SetRandomZombiStagelevel(holiday->ZombiChapterId());
        // Leaves for every holiday stage, so that the ordinary chapter's draw does not follow the
        // holiday's own.
        return;
    }
    stages.SetRandomMultipStagelevel(chapter);
}
