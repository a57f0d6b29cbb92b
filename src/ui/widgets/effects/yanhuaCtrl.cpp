/*
 * Runs one coroutine from OnEnable to OnDisable; each round stops the whole list, starts one
 * effect and then waits. The wait is worked out anew each round.
 */
#include "ui/widgets/effects/yanhuaCtrl.h"

#include "common/StaticVoidCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_yanhuaCtrl = engine::ComponentRegistry::Register<yanhuaCtrl>("yanhuaCtrl");
constexpr int kMaxDraws = 10;
}  // namespace

void yanhuaCtrl::OnEnable() {
    _running = StartCoroutine(Fire());
}

void yanhuaCtrl::OnDisable() {
    StopCoroutine(_running);
}

engine::Routine yanhuaCtrl::Fire() {
    while (true) {
        StartRandom();
        // With waitetime 1 and a reported length of 4 seconds the next round starts after 2
        // seconds.
        co_await engine::WaitSeconds(waitetime + 0.25f * StaticVoidCtrl::ParticleSystemLength(&transform()));
    }
}

void yanhuaCtrl::StartRandom() {
    if (yanhua.empty()) return;
    const int count = static_cast<int>(yanhua.size());
    auto playing = [this](int i) { return yanhua[static_cast<size_t>(i)] && yanhua[static_cast<size_t>(i)]->isPlaying(); };
    // The exclusive top leaves the last effect out.
    int index = engine::Random::Range(0, count - 1);
    // Draws again while the pick is still playing, ten draws at most, so the loop ends even if all
    // candidates are playing; the last pick then stands.
    for (int draws = 1; draws < kMaxDraws && playing(index); ++draws) index = engine::Random::Range(0, count - 1);
    // Stopping comes before playing because the list also holds the chosen effect.
    for (auto& ps : yanhua)
        if (ps) ps->Stop();
    if (auto& chosen = yanhua[static_cast<size_t>(index)]) chosen->Play();
}

void yanhuaCtrl::Serialize(engine::Fields& f) {
    f.RefList("yanhua", yanhua);
    f.Field("waitetime", waitetime);
}
