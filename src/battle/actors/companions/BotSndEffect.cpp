/*
 * Creates one audio source in Awake and sends every sound of the unit through it. Most sounds are
 * one-shots that go through Shot, while PlayAppear sets the source's own clip, which StopIfClip
 * compares against. Until Awake has run there is no source, and the play and stop calls do
 * nothing.
 */
#include "battle/actors/companions/BotSndEffect.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"

namespace {
const bool registered_BotSndEffect = engine::ComponentRegistry::Register<BotSndEffect>("BotSndEffect");
}  // namespace

void BotSndEffect::Awake() {
    auto* src = gameObject()->AddComponent<engine::AudioSource>();
    src->spatialBlend = 1;
    // Volume falls evenly between the two distances, so with 1 and 50 it is about half at 25.5.
    src->rolloffMode = engine::AudioRolloffMode::Linear;
    src->minDistance = 1;
    src->maxDistance = 50;
    // Read only here, so changing the flag after Awake has no effect.
    if (be2DSound) {
        // So far in and out that the whole stage hears it alike.
        src->minDistance = 499;
        src->maxDistance = 500;
        src->dopplerLevel = 0;
    }
    sources = src;
}

void BotSndEffect::Serialize(engine::Fields& f) {
    using actorsound::ClipField;
    using actorsound::ClipListField;
    f.Field("volumeScale", volumeScale);
    ClipListField(f, "deadClips", deadClips);
    ClipListField(f, "bornClip", bornClip);
    ClipListField(f, "appear", appear);
    ClipListField(f, "hurt", hurt);
    ClipListField(f, "attack", attack);
    ClipListField(f, "hit", hit);
    ClipField(f, "beepClip", beepClip);
    ClipField(f, "helpClip1", helpClip1);
    ClipField(f, "helpClip2", helpClip2);
    ClipField(f, "step", step);
    ClipField(f, "BreakClip", BreakClip);
    ClipField(f, "BreakHeadClip", BreakHeadClip);
    ClipField(f, "FloatClip", FloatClip);
    ClipField(f, "FloatDropClip", FloatDropClip);
    ClipField(f, "charge", charge);
    ClipField(f, "botCreazyClip", botCreazyClip);
    f.Field("be2DSound", be2DSound);
}

void BotSndEffect::Shot(const Clip& clip) {
    // A one-shot mixes with what is already playing and leaves the source's clip unchanged.
    if (engine::AudioSource* src = sources.get(); src && clip) src->PlayOneShot(clip, volumeScale);
}

void BotSndEffect::PlayAppear() {
    engine::AudioSource* src = sources.get();
    Clip clip = actorsound::RandomClip(appear);
    // Without an appear clip the step sound is skipped as well.
    if (!src || !clip) return;
    actorsound::PlayOn(src, clip, false);
    if (step) src->PlayOneShot(step, volumeScale);
}

void BotSndEffect::PlayAttack(int index) {
    // Besides having nothing to play, an empty list would give std::clamp an upper bound of -1
    // below its lower bound 0, which is undefined. With three clips, index 7 plays the last and -2
    // the first.
    if (attack.empty()) return;
    if (index == -1)
        Shot(actorsound::RandomClip(attack));
    else
        Shot(attack[std::clamp(index, 0, static_cast<int>(attack.size()) - 1)]);
}

void BotSndEffect::StopIfClip(const Clip& clip) {
    engine::AudioSource* src = sources.get();
    if (!src || !clip || src->clip != clip) return;
    src->Stop();
    src->clip = nullptr;
}

void BotSndEffect::StopBeepSound() {
    // Stops the shared source whatever it is playing, not just the beep.
    if (engine::AudioSource* src = sources.get()) src->Stop();
}
