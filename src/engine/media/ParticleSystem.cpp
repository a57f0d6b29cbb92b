/*
 * Models playing as a clock: a play stores its start in game time, and the time played is worked
 * out from it on demand, so nothing needs a per-frame update. Simulate shifts that clock by adding
 * seconds. Play, Stop and Simulate go through ForEach, which applies them to this system or to the
 * systems found among the children.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const bool registered_ParticleSystem = ComponentRegistry::Register<ParticleSystem>("ParticleSystem");

std::vector<std::string>& PlayRecord() {
    static std::vector<std::string> plays;
    return plays;
}
bool recordingPlays_ParticleSystem = false;
}  // namespace

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(this);
        return;
    }
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* p) {
        // A system still running keeps its clock. With delay 0, duration 5 and lifetime 5, a
        // second Play at 4 seconds changes nothing, while one at 12 seconds starts again from 0.
        // Either way the play is recorded.
        if (!p->playing_ || !p->isPlaying()) {
            p->startedAt_ = Time::timeAsDouble();
            p->advanced_ = 0;
        }
        p->playing_ = true;
        if (recordingPlays_ParticleSystem) PlayRecord().push_back(p->gameObject()->FullPath());
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* p) { p->playing_ = false; });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem* p) {
        if (restart) {
            p->startedAt_ = Time::timeAsDouble();
            p->advanced_ = 0;
        }
        p->advanced_ += t;
    });
}

float ParticleSystem::time() const {
    // The subtraction is done in double and only the small result becomes a float, so a long game
    // time costs no precision.
    return playing_ ? static_cast<float>(Time::timeAsDouble() - startedAt_ + advanced_) : 0.0f;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    // playing_ stays true after a run ends by itself, so this comparison is what reports the end.
    return time() < startDelayMultiplier + duration + startLifetimeMultiplier;
}

const std::vector<std::string>& ParticleSystem::Plays() {
    return PlayRecord();
}

void ParticleSystem::ClearPlays() {
    PlayRecord().clear();
}

void ParticleSystem::RecordPlays(bool on) {
    recordingPlays_ParticleSystem = on;
    if (!on) PlayRecord() = {};
}

void ParticleSystem::Serialize(Fields& f) {
    f.Field("duration", duration);
    f.Field("loop", loop);
    f.Field("startDelayMultiplier", startDelayMultiplier);
    f.Field("startLifetimeMultiplier", startLifetimeMultiplier);
    f.Field("startSizeMultiplier", startSizeMultiplier);
    f.Field("playOnAwake", playOnAwake);
    f.Field("emissionEnabled", emissionEnabled);
    f.Field("rateOverDistanceMultiplier", rateOverDistanceMultiplier);
    f.Field("sortingOrder", sortingOrder);
}

void ParticleSystem::OnEnable() {
    // Children are left out because each child system has its own playOnAwake to decide by.
    if (playOnAwake) Play(false);
}

}  // namespace engine
