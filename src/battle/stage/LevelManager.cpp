/*
 * Two parts share this class. The static part gates the engine's time scale behind the pause flag
 * and the pause page. The instance subscribes its handlers to the event bus in Awake and drops
 * them in OnDestroy; the handlers turn notices into further events, hide or show the battle
 * interface and start the reborn countdown, while LateUpdate reports enemies beyond the screen's
 * sides. StartLevel relies on what Awake has looked up and creates the effect agent, without which
 * the combo, grand, headshot and heartbeat sounds do nothing.
 */
#include "battle/stage/LevelManager.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HObjectManager.h"
#include "battle/actors/companions/ClipFields.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/PausePage.h"
#include "battle/scripting/skills/MMEffectAgent.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PvpGameRoutine.h"
#include "battle/weapons/PVECameraController.h"
#include "core/EventDispatcher.h"
#include "data/LocalDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "ui/audio/AudioManager.h"

namespace Wexlo {

namespace {
const bool registered_LevelManager = engine::ComponentRegistry::Register<LevelManager>("Wexlo.LevelManager");

// Physics runs this many steps a real second at any time scale.
constexpr float kPhysicsStepsPerSecond = 30;

// any_cast matches the exact type: a stored pointer to a derived or base class yields null, just
// as a missing list or slot does.
template <class T>
T* PtrAt(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return nullptr;
    if (auto* p = std::any_cast<T*>(&(*options)[i])) return *p;
    return nullptr;
}

// A value of another type, such as the int 1, also gives the fallback.
bool BoolAt_LevelManager(const MaybeOptions& options, size_t i, bool fallback) {
    if (!options || options->size() <= i) return fallback;
    if (auto* b = std::any_cast<bool>(&(*options)[i])) return *b;
    return fallback;
}

// Counts game time, so it stands still in a pause and takes 15 real seconds at a scale of 0.2. The
// options are copies, and the manager is tested after the wait, so one destroyed meanwhile just
// drops the reborn. The handler is called directly; other receivers of PlayerReborn on the bus
// hear nothing from here.
engine::Routine RebornCountdown(engine::Ref<LevelManager> self, std::any netID, std::any side) {
    float left = 3;
    while (left > 0) {
        co_await engine::NextFrame();
        left -= engine::Time::deltaTime();
    }
    if (self) self->OnPlayerReborn(false, Options{netID, side, engine::Random::Range(0, 999)});
}
}  // namespace

bool LevelManager::_pause = false;
// Pause(true) fills this on entering a pause, and TimeScale may overwrite it until the pause ends.
float LevelManager::_timeScaleWanted = 1;
engine::Ref<LevelManager> LevelManager::_instance;

// --- time scale and pause ---

float LevelManager::TimeScale() { return engine::Time::timeScale(); }

void LevelManager::TimeScale(float value) {
    // A change asked for during a pause must not restart the clock; the last one asked for takes
    // effect on resume.
    if (_pause) {
        _timeScaleWanted = value;
        return;
    }
    // The open pause page holds the scale; its continue sets the one the battle is in then.
    if (PausePage::HoldLevelTimeScale()) return;
    // At 0.5 the fixed step below is 0.5 / 30, about 0.0167 s of game time, which at half speed
    // still passes in 1/30 s of real time.
    engine::Time::setTimeScale(value);
    // The engine refuses a zero step; a stopped clock keeps the step it had.
    if (value > 0) engine::Time::setFixedDeltaTime(value / kPhysicsStepsPerSecond);
}

void LevelManager::Pause(bool value) {
    // The scale is captured only on entering the pause. A second Pause(true) would otherwise read
    // the engine's 0, and the battle would stay frozen on resume.
    if (value && !_pause) _timeScaleWanted = engine::Time::timeScale();
    _pause = value;
    engine::Time::setTimeScale(_pause ? 0.0f : _timeScaleWanted);
}

// Empties the HObjectManager dictionaries; the statics of this class stay as they are.
void LevelManager::ClearStaticData() { HObjectManager::ClearAllDic(); }

void LevelManager::ResetStatics() {
    _pause = false;
    _timeScaleWanted = 1;
    _instance = nullptr;
}

// --- lifecycle ---

void LevelManager::Awake() {
    // The newest manager takes the slot; OnDestroy clears it only while it still holds that same
    // manager.
    _instance = this;
    _actorManager = &ActorManager::Instance();
    _audioSource = gameObject()->GetComponent<engine::AudioSource>();
    RegisterHandlers(true);
    // Without a LevelConfig object _pvpGameRoutine stays null; StartLevel and GetRandomBunker
    // check for that.
    if (engine::SceneObject* config = engine::SceneObject::Find("LevelConfig"))
        _pvpGameRoutine = config->GetComponent<PvpGameRoutine>();
}

void LevelManager::Start() { EventDispatcher::SendEvent("OnEnterPvpGame", Options{}); }

void LevelManager::OnDestroy() {
    // Sent first, while the handlers are still registered and _pvpGameRoutine is not yet cleared.
    EventDispatcher::SendEvent("OnLeavePvpGame", Options{});
    RegisterHandlers(false);
    _pvpGameRoutine = nullptr;
    if (_instance.get() == this) _instance = nullptr;
}

// One table serves both directions, so each handler is removed under the name it was added with,
// and a new one needs a single row. Removal builds fresh Handler values and so relies on them
// matching those registered earlier for the same object and method.
void LevelManager::RegisterHandlers(bool on) {
    using engine::Handler;
    const std::pair<const char*, EventDispatcher::OnEvent> handlers[] = {
        {"SpawnEnemy", Handler::Of(this, &LevelManager::OnSpawnEnemy)},
        {"LevelFinish", Handler::Of(this, &LevelManager::OnLevelFinish)},
        {"LastEnemyDie", Handler::Of(this, &LevelManager::OnLastEnemyDie)},
        {"LockAllControll", Handler::Of(this, &LevelManager::OnLockAllControll)},
        {"EndTriggerEnter", Handler::Of(this, &LevelManager::OnEndTriggerEnter)},
        {"PlayerReborn", Handler::Of(this, &LevelManager::OnPlayerReborn)},
        {"LockPvpUiControll", Handler::Of(this, &LevelManager::OnLockPvpUiControll)},
        {"OfflineReborn", Handler::Of(this, &LevelManager::OfflineReborn)},
    };
    for (const auto& [name, handler] : handlers) {
        if (on) EventDispatcher::RegEvent(name, handler);
        else EventDispatcher::UnRegEvent(name, handler);
    }
}

// Which screen sides hold a living enemy, told only when that changes.
void LevelManager::LateUpdate() {
    // With no camera or no enemy list both stay false, which withdraws a warning reported earlier.
    bool left = false, right = false;
    PVECameraController* camera = PVECameraController::Instance();
    engine::Camera* core = camera ? camera->Core() : nullptr;
    if (auto enemies = _actorManager ? _actorManager->GetEnemyBysID(GROUP_ID::Enemy) : std::nullopt;
        enemies && core) {
        for (const auto& enemy : *enemies) {
            if (!enemy || !enemy->IsAlived()) continue;
            engine::Vector3 p = core->WorldToScreenPoint(enemy->transform().position());
            // On a screen 1920 pixels wide, x = -40 sets left, 2000 sets right and 900 neither.
            if (p.x < 0) left = true;
            else if (p.x > core->pixelWidth()) right = true;
            if (left && right) break;
        }
    }
    // Both stored sides begin as false, so nothing is sent until a living enemy is first found
    // beyond an edge, and after that once per change rather than every frame.
    if (left == _enemyLeft && right == _enemyRight) return;
    _enemyLeft = left;
    _enemyRight = right;
    EventDispatcher::SendEvent("ShowEnemyWarning", Options{left, right});
}

// --- handlers ---

MaybeOptions LevelManager::OnLevelFinish(bool, const MaybeOptions&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBackground();
    return std::nullopt;
}

MaybeOptions LevelManager::OnLastEnemyDie(bool, const MaybeOptions& options) {
    EventDispatcher::SendEvent("SlowTime", Options{0.2f, 1.5f});
    // This manager receives the event as well: OnLockAllControll then hides _battleUI.
    EventDispatcher::SendEvent("LockAllControll", Options{true});
    engine::Transform* spine = nullptr;
    if (AIAgent* agent = PtrAt<AIAgent>(options, 1))
        if (ActionController* owner = agent->AcOwner(); owner && owner->_spine) spine = &owner->_spine->transform();
    // Sent even when no spine was found; the option then holds a null pointer that is still typed
    // as a Transform pointer.
    EventDispatcher::SendEvent("LookAtTarget", Options{spine});
    _levelEnd = true;
    return std::nullopt;
}

MaybeOptions LevelManager::OnLockAllControll(bool, const MaybeOptions& options) {
    // A missing or non-bool option counts as not locked and shows the interface.
    if (_battleUI) _battleUI->SetActive(!BoolAt_LevelManager(options, 0, false));
    return std::nullopt;
}

MaybeOptions LevelManager::OnEndTriggerEnter(bool, const MaybeOptions&) {
    if (ActionController* player = ActorManager::Instance().LocalPlayer())
        if (AIAgent* agent = player->AIAgent()) agent->OnBattleFinish(true);
    return std::nullopt;
}

MaybeOptions LevelManager::OfflineReborn(bool, const MaybeOptions& options) {
    // Absent values become empty std::any objects, so the reborn handler is given three slots in
    // every case.
    std::any netID = options && !options->empty() ? (*options)[0] : std::any{};
    std::any side = options && options->size() > 1 ? (*options)[1] : std::any{};
    StartCoroutine(RebornCountdown(engine::Ref<LevelManager>(this), netID, side));
    return std::nullopt;
}

// --- level start and sound ---

void LevelManager::StartLevel(int /*levelID*/) {
    // Takes back the mark set by OnLastEnemyDie, so the manager can run another level.
    _levelEnd = false;
    if (_pvpGameRoutine) _pvpGameRoutine->InitNetID();
    // PlayEffect stays silent until an agent has been found here, so sounds asked for before the
    // level starts are dropped.
    if (auto tpl = engine::Templates::Load("Prefabs/Env_audio_config"))
        if (engine::SceneObject* audio = engine::Instantiate(tpl)) _effectAgent = audio->GetComponent<MMEffectAgent>();
    PVEGameManager::Instance().ClearBattleData();
    PlayBackGround();
    if (PVEUIManager* ui = PVEUIManager::Instance()) ui->HideBattleControl();
}

void LevelManager::PlayBackGround() {
    // Music plays only at setting 1. The empty list is ruled out before the draw, whose upper
    // bound is exclusive: three clips give an index from 0 to 2.
    if (LocalDataManager::Instance().GetSettingMusicState() != 1 || _backgroundMusic.empty()) return;
    auto clip = _backgroundMusic[engine::Random::Range(0, static_cast<int>(_backgroundMusic.size()))];
    actorsound::PlayOn(_audioSource.get(), clip, true);
}

// Goes through the same audio source as the background music.
void LevelManager::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    actorsound::PlayOn(_audioSource.get(), clip, false);
}

void LevelManager::PlayEffect(const std::string& name, bool stop) {
    MMEffectAgent* agent = _effectAgent.get();
    if (!agent) return;
    engine::Trace::Line("battle", std::string("level effect ") + (stop ? "stop " : "play ") + name);
    if (stop) agent->Stop(name);
    else agent->Play(name);
}

void LevelManager::PlayComboAudio() { PlayEffect("combo_kill"); }
// The upper bound is exclusive, so the names run from grand1 to grand4; the headshot sounds are
// drawn the same way.
void LevelManager::PlayGrandAudio() { PlayEffect("grand" + std::to_string(engine::Random::Range(1, 5))); }
void LevelManager::PlayHeadshotAudio() { PlayEffect("headshot" + std::to_string(engine::Random::Range(1, 5))); }
void LevelManager::PlayHeartbeatAudio() { PlayEffect("heartbeat"); }
void LevelManager::StopHeartBeatAudio() { PlayEffect("heartbeat", true); }

Bunker* LevelManager::GetRandomBunker(int side, int sidePos) {
    return _pvpGameRoutine ? _pvpGameRoutine->GetRandomBunker(side, sidePos) : nullptr;
}

void LevelManager::Serialize(engine::Fields& f) {
    f.Ref("_battleUI", _battleUI);
    actorsound::ClipListField(f, "_backgroundMusic", _backgroundMusic);
    actorsound::ClipField(f, "_winMusic", _winMusic);
    actorsound::ClipField(f, "_failedMusic", _failedMusic);
}

}  // namespace Wexlo
