/*
 * Plays the character's sounds on numbered channels, each with its own audio source, so the number
 * decides which sounds replace each other. Channel 0 takes kill voices, footsteps and the BtEnd
 * clip, 1 the kill confirmation, 2 the heartbeat and tips, 3 the BtContinue loop and 5 the rain.
 * Once and Loop start a clip on a channel if sound is enabled at that moment.
 */
#include "battle/actors/companions/CharSndEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "ui/audio/UIAudioManager.h"

namespace {
const bool registered_CharSndEffect = engine::ComponentRegistry::Register<CharSndEffect>("CharSndEffect");
}  // namespace

void CharSndEffect::Awake() {
    for (auto& s : audioSource) s = gameObject()->AddComponent<engine::AudioSource>();
}

void CharSndEffect::Serialize(engine::Fields& f) {
    using actorsound::ClipField;
    actorsound::ClipListField(f, "comboKill", comboKill);
    actorsound::ClipListField(f, "headKill", headKill);
    ClipField(f, "winGo", winGo);
    ClipField(f, "winYes", winYes);
    ClipField(f, "enterCrounch", enterCrounch);
    ClipField(f, "Run", Run);
    ClipField(f, "heartbeat", heartbeat);
    ClipField(f, "killOne", killOne);
    ClipField(f, "headkillOne", headkillOne);
    ClipField(f, "useMedickit", useMedickit);
    ClipField(f, "useBulletkit", useBulletkit);
    ClipField(f, "useBTkit", useBTkit);
    ClipField(f, "focusAttack", focusAttack);
    ClipField(f, "Breath_01", Breath_01);
    ClipField(f, "Breath_02", Breath_02);
    ClipField(f, "Hit", Hit);
    ClipField(f, "Injured", Injured);
    ClipField(f, "BtStart", BtStart);
    ClipField(f, "BtContinue", BtContinue);
    ClipField(f, "BtEnd", BtEnd);
    f.Ref("Rain", Rain);
    ClipField(f, "RainSound", RainSound);
    f.Field("commboChance", commboChance);
}

bool CharSndEffect::SoundOn() {
    return UIAudioManager::Instance().BeEnabled();
}

void CharSndEffect::Once(int channel, const Clip& clip) {
    if (SoundOn()) actorsound::PlayOn(Channel(channel), clip, false);
}

void CharSndEffect::Loop(int channel, const Clip& clip) {
    if (SoundOn()) actorsound::PlayOn(Channel(channel), clip, true);
}

void CharSndEffect::Kill(const std::vector<Clip>& voices, const Clip& confirmation) {
    // An empty voice list silences the confirmation too.
    if (!SoundOn() || voices.empty()) return;
    // A commboChance of 0.3 lets a voice through on about three kills in ten. The confirmation
    // doesn't depend on the draw and has its own channel, so both can be heard together.
    if (engine::Random::value() < commboChance) Once(0, actorsound::RandomClip(voices));
    Once(1, confirmation);
}

void CharSndEffect::PlayCombo(int /*comboIndex*/) {
    Kill(comboKill, killOne);
}

void CharSndEffect::PlayHeadShot() {
    Kill(headKill, headkillOne);
}

void CharSndEffect::PlayFootStep() {
    // Shares channel 0 with the kill voices, so whichever starts later takes over the source.
    Loop(0, Run);
}

void CharSndEffect::StopFootStep() {
    engine::AudioSource* src = Channel(0);
    if (!SoundOn() || !src) return;
    src->clip = nullptr;
    src->Stop();
}

void CharSndEffect::PlayHeartBeat() {
    Loop(2, heartbeat);
    engine::AudioSource* src = Channel(2);
    // Checked after the call, because Loop does nothing while sound is off; the trace appears only
    // if the heartbeat is really playing.
    if (src && heartbeat && src->clip == heartbeat && src->isPlaying())
        engine::Trace::Line("battle", "heartbeat " + heartbeat->name() + " loops");
}

void CharSndEffect::StopHeartBeat() {
    engine::AudioSource* src = Channel(2);
    if (!SoundOn() || !src) return;
    src->Stop();
    src->clip = nullptr;
}

void CharSndEffect::PlayBtContinue() {
    Loop(3, BtContinue);
}

void CharSndEffect::PlayBtEnd() {
    if (!SoundOn()) return;
    // The loop is silenced before the end clip starts on another channel, so they don't overlap.
    if (engine::AudioSource* src = Channel(3)) src->Stop();
    Once(0, BtEnd);
}

void CharSndEffect::PlayTipSound(const Clip& clip) {
    engine::AudioSource* src = Channel(2);
    if (!SoundOn() || !clip || !src) return;
    // A one-shot leaves the heartbeat loop on this channel running, but StopHeartBeat stops the
    // source and cuts a tip short with it.
    src->PlayOneShot(clip, 1);
}

void CharSndEffect::RainDay() {
    engine::SceneObject* rain = Rain.get();
    if (rain) rain->SetActive(true);
    // The sound doesn't depend on the Rain object or on LevelConfig. Without a LevelConfig object,
    // the rain keeps its present parent.
    PlayRain();
    engine::SceneObject* level = engine::SceneObject::Find("LevelConfig");
    if (rain && level) rain->transform().SetParent(&level->transform(), true);
}

void CharSndEffect::PlayRain() {
    if (!SoundOn() || !RainSound) return;
    // Channel 4 is stopped only once the rain is certain to be requested; with sound off or no
    // rain clip it plays on.
    if (engine::AudioSource* silent = Channel(4)) silent->Stop();
    Loop(5, RainSound);
}

void CharSndEffect::StopRain() {
    // Acts on the Rain object alone, whether or not sound is enabled.
    if (engine::SceneObject* rain = Rain.get()) rain->SetActive(false);
}
