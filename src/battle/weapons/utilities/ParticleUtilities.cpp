/*
 * Plays effect particles and animations on request and hides or destroys effect objects. Most of
 * these components are thin methods bound to names for content to call. The larger one runs two
 * endless coroutines: init first silences all entries, then Sequence takes them in turn while Loop
 * repeats its own pair of objects. Both take their waiting times from the lengths of the clips and
 * particles they start.
 */
#include "battle/weapons/utilities/ParticleUtilities.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace {
// A registration that returns false keeps the ones after it from running.
const bool registered_ParticleUtilities =
    engine::ComponentRegistry::Register<AutoDestroy>("AutoDestroy") &&
    engine::ComponentRegistry::Register<DealyHide>("DealyHide") &&
    engine::ComponentRegistry::Register<AutoPlayParticle>("AutoPlayParticle") &&
    engine::ComponentRegistry::Register<ParticlePlayer>("ParticlePlayer") &&
    engine::ComponentRegistry::Register<ParticleSystemCtrl>("ParticleSystemCtrl");

// A missing or inactive animator counts as length 0, which Sequence treats as nothing to wait for.
// The length is that of the current state on layer 0.
float StateLength(engine::Animator* animator) {
    if (!animator || !animator->gameObject()->activeInHierarchy()) return 0;
    return animator->GetCurrentAnimatorStateInfo(0).length;
}
}  // namespace

AutoDestroy::AutoDestroy() { RegisterMethod("DeleteSelf", [this] { DeleteSelf(); }); }
void AutoDestroy::Serialize(engine::Fields& f) { f.Field("time", time); }
// Invoke finds the method by its name, so this string has to match the one registered in the
// constructor.
void AutoDestroy::Start() { Invoke("DeleteSelf", time); }
void AutoDestroy::DeleteSelf() { engine::SceneObject::Destroy(gameObject()); }

DealyHide::DealyHide() { RegisterMethod("DealyHideSth", [this] { DealyHideSth(); }); }
void DealyHide::DealyHideSth() { gameObject()->SetActive(false); }

AutoPlayParticle::AutoPlayParticle() {
    RegisterMethod("play", [this](const std::any& arg) {
        if (const auto* i = std::any_cast<int>(&arg)) play(*i);
    });
}
void AutoPlayParticle::Serialize(engine::Fields& f) { f.RefList("_ps", _ps); }
void AutoPlayParticle::play(int i) {
    // Numbers outside the list and empty slots are both ignored.
    if (i < 0 || i >= static_cast<int>(_ps.size()) || !_ps[i]) return;
    _ps[i]->Play();
}

ParticlePlayer::ParticlePlayer() { RegisterMethod("Play", [this] { Play(); }); }
void ParticlePlayer::Play() {
    // Systems are looked up on each call, so children added later are included without any list to
    // maintain.
    for (auto* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) p->Play(false);
}

ParticleSystemCtrl::ParticleSystemCtrl() { RegisterMethod("init", [this] { init(); }); }

void ParticleSystemCtrl::Serialize(engine::Fields& f) {
    f.RefList("_transform", _transform);
    f.RefList("zhuzhu", zhuzhu);
    f.Field("WaiteTime", WaiteTime);
}

// Takes the longest time among the object's own systems, children not included. A single looping
// system with emission on ends the search with -1, and since callers wait only for values above 0,
// a looping effect does not hold up the sequence.
float ParticleSystemCtrl::ParticleLength(engine::SceneObject* obj) {
    if (!obj) return 0;
    float longest = 0;
    for (auto* p : obj->GetComponents<engine::ParticleSystem>()) {
        // Systems with emission off count for nothing, even if they loop.
        if (!p->emissionEnabled) continue;
        if (p->loop) return -1;
        const float life = p->startLifetimeMultiplier;
        // With a delay of 0.5, a duration of 2 and a lifetime of 1, a system emitting over
        // distance gives 0.5 + 2 = 2.5 s; without that emission it gives 0.5 + 1 = 1.5 s.
        const float played = p->rateOverDistanceMultiplier > 0 ? std::max(p->duration, life) : life;
        longest = std::max(longest, p->startDelayMultiplier + played);
    }
    return longest;
}

void ParticleSystemCtrl::init() {
    // Everything is switched off before the coroutines start, so that Sequence can bring the
    // entries up one at a time.
    for (auto& entry : _transform) {
        if (!entry) continue;
        if (auto* a = entry->GetComponent<engine::Animator>()) a->setEnabled(false);
        if (auto* p = entry->GetComponent<engine::ParticleSystem>()) p->Stop();
    }
    // Only the handle of this routine is kept; the one for Loop is not stored.
    IE = StartCoroutine(Sequence());
    StartCoroutine(Loop());
    if (!zhuzhu.empty() && zhuzhu[0])
        if (auto* image = zhuzhu[0]->GetComponent<engine::Image>()) cur = image->material();
}

engine::Routine ParticleSystemCtrl::Sequence() {
    // Round after round for ever.
    while (true) {
        const int round = engine::Time::frameCount();
        // The round walks a copy because it is suspended between entries, and a change to the list
        // meanwhile would upset the iteration. Such changes count from the next round.
        const auto entries = _transform;
        for (const auto& entry : entries) {
            engine::ParticleSystem* particles = entry ? entry->GetComponent<engine::ParticleSystem>() : nullptr;
            if (engine::Animator* a = entry ? entry->GetComponent<engine::Animator>() : nullptr) {
                // The animator may be destroyed during the wait, so it is held through a Ref and
                // tested again before being switched off.
                engine::Ref<engine::Animator> animator(a);
                a->setEnabled(true);
                if (float t = StateLength(a); t > 0) co_await engine::WaitSeconds(t);
                if (animator) animator->setEnabled(false);
            }
            if (particles) {
                particles->Simulate(0, true, true);
                if (float t = ParticleLength(entry.get()); t > 0) co_await engine::WaitSeconds(t);
            }
            // This pause follows every entry, including empty ones, on top of the animation and
            // particle times.
            if (WaiteTime > 0) co_await engine::WaitSeconds(WaiteTime);
        }
        // Without entries it still pauses before the next round; and a round never repeats within
        // the frame it began in.
        if (entries.empty() && WaiteTime > 0) co_await engine::WaitSeconds(WaiteTime);
        // If no wait was reached, for instance with only empty entries and a WaiteTime of 0, this
        // is the one point that suspends. Without it the loop would spin inside a single frame.
        if (engine::Time::frameCount() == round) co_await engine::NextFrame();
    }
}

engine::Routine ParticleSystemCtrl::Loop() {
    while (true) {
        // The objects are looked up anew each round, so entries may be filled in or replaced while
        // the routine runs.
        engine::Animator* a = !zhuzhu.empty() && zhuzhu[0] ? zhuzhu[0]->GetComponent<engine::Animator>() : nullptr;
        engine::Ref<engine::Animator> animator(a);
        if (animator) animator->setEnabled(true);
        engine::SceneObject* second = zhuzhu.size() > 1 ? zhuzhu[1].get() : nullptr;
        if (auto* p = second ? second->GetComponent<engine::ParticleSystem>() : nullptr) {
            p->Simulate(0, true, true);
            // The first object's animator stays on for this long, then rests for three times
            // WaiteTime: 1.5 s at the default of 0.5.
            if (float t = ParticleLength(second); t > 0) co_await engine::WaitSeconds(t);
        }
        if (animator) animator->setEnabled(false);
        // At least a frame between two rounds.
        if (WaiteTime > 0) co_await engine::WaitSeconds(3 * WaiteTime);
        else co_await engine::NextFrame();
    }
}
