/*
 * Plays scene sounds through one audio source that it adds to its own object, and drops a request
 * when that source is busy. A request passes the sound setting, then the busy test, then the
 * choice of a clip, and only then touches the source. Update lets go of the clip after the source
 * has fallen silent. Awake has to run first, since it publishes the shared Instance and creates
 * the source.
 */
#include "battle/stage/ambient/SceneSoundEffectManager.h"

#include "data/LocalDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"

namespace {
const bool registered_SceneSoundEffectManager =
    engine::ComponentRegistry::Register<SceneSoundEffectManager>("SceneSoundEffectManager");

actorsound::Clip OrBuiltIn(const actorsound::Clip& clip, const char* path) {
    return clip ? clip : engine::Resources::Load<engine::AudioClip>(path);
}

const char* NameOf_SceneSoundEffectManager(SceneSoundEffect sse) {
    switch (sse) {
    case SceneSoundEffect::CarBoomSE: return "CarBoomSE";
    case SceneSoundEffect::FalcrestAimSE: return "FalcrestAimSE";
    case SceneSoundEffect::CivilianShockSE: return "CivilianShockSE";
    case SceneSoundEffect::EnemyShockSE: return "EnemyShockSE";
    }
    // Reached only by a value outside the four names, such as a cast integer; the trace then still
    // has a valid string to join.
    return "?";
}
}  // namespace

void SceneSoundEffectManager::Awake() {
    Instance = engine::Ref<SceneSoundEffectManager>(this);
    _effectAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    _effectAudioSource->playOnAwake = false;
}

void SceneSoundEffectManager::OnDestroy() {
    // Clears the shared reference only if it is still this object's. If a second manager's Awake
    // has run before this one is destroyed, Instance already points to the second and must stay.
    if (Instance.get() == this) Instance = {};
}

void SceneSoundEffectManager::Serialize(engine::Fields& f) {
    actorsound::ClipField(f, "_CarBoomSE", _CarBoomSE);
    actorsound::ClipField(f, "_FalcrestAimSE", _FalcrestAimSE);
    actorsound::ClipField(f, "_CivilianShockSE", _CivilianShockSE);
    actorsound::ClipField(f, "_EnemyShockSE", _EnemyShockSE);
}

SceneSoundEffectManager::Clip SceneSoundEffectManager::ClipFor(SceneSoundEffect sse) const {
    switch (sse) {
    case SceneSoundEffect::CarBoomSE: return OrBuiltIn(_CarBoomSE, "Sound/Boom_02");
    case SceneSoundEffect::FalcrestAimSE: return OrBuiltIn(_FalcrestAimSE, "Sound/Falcrest_Aim");
    case SceneSoundEffect::CivilianShockSE: return _CivilianShockSE;
    case SceneSoundEffect::EnemyShockSE: return OrBuiltIn(_EnemyShockSE, "Sound/Enemy_Shock");
    }
    return nullptr;
}

void SceneSoundEffectManager::PlaySceneSEBySoundType(SceneSoundEffect sse) {
    engine::AudioSource* source = _effectAudioSource.get();
    // A request made while the source plays is lost, not queued. The setting has to be exactly 1
    // to let a sound through.
    if (LocalDataManager::Instance().GetSettingSoundState() != 1 || !source || source->isPlaying()) return;
    Clip clip = ClipFor(sse);
    // Leaves before any state changes, so a sound without a clip affects neither the source nor
    // _currentSE.
    if (!clip) return;
    _currentSE = clip;
    source->Stop();
    source->loop = false;
    source->clip = clip;
    // The civilian's shock follows the warning a moment later.
    if (sse == SceneSoundEffect::CivilianShockSE) source->PlayDelayed(1);
    else source->Play();
    engine::Trace::Line(
        "battle", std::string("scene sound ") + NameOf_SceneSoundEffectManager(sse) + " " + clip->name());
}

void SceneSoundEffectManager::Update() {
    // Frees the manager's hold on the clip and makes CurrentSE empty again, which tells callers
    // that the sound is over.
    if (_currentSE && _effectAudioSource && !_effectAudioSource->isPlaying()) _currentSE = nullptr;
}
