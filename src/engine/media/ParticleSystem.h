#pragma once
// Particle systems as state: the timing fields the game reads, play and stop on game time, and,
// while tests ask for it, a record of every play. A non-looping system plays for start delay +
// duration + start lifetime.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    // --- main module (seconds) ---
    float duration = 5;
    bool loop = true;
    float startDelayMultiplier = 0;
    float startLifetimeMultiplier = 5;
    float startSizeMultiplier = 1;
    bool playOnAwake = true;
    // --- emission ---
    bool emissionEnabled = true;
    float rateOverDistanceMultiplier = 0;
    // --- renderer ---
    int sortingOrder = 0;

    // --- playing ---
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Advances by `t` seconds; with `restart` from the start instead of from where it stands.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    bool isPlaying() const;
    float time() const;  // seconds played

    // Full paths of the systems played, in order, while recording is on (tests turn it on; a run
    // leaves it off, so a long battle's plays cost no memory and no path building).
    static const std::vector<std::string>& Plays();
    static void ClearPlays();  // tests
    static void RecordPlays(bool on);

    void Serialize(Fields& f) override;
    void OnEnable() override;

private:
    template <class Fn>
    void ForEach(bool withChildren, Fn fn);

    bool playing_ = false;
    double startedAt_ = 0;  // game time of the play
    double advanced_ = 0;   // seconds added by Simulate
};

}  // namespace engine
