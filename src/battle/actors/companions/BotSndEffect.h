#pragma once
// An enemy's voice and body sounds, heard in 3D at its position (or alike everywhere when it is a
// "2D" unit): one-shots on one source, a clip drawn at random from a list where there are several.
#include <vector>

#include "battle/actors/companions/ClipFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class BotSndEffect : public engine::Behaviour {
public:
    using Clip = actorsound::Clip;

    // The drawn clip becomes the source's clip and plays; the step follows as a one-shot.
    void PlayAppear();
    void PlayHurt() { Shot(actorsound::RandomClip(hurt)); }
    void PlayHit() { Shot(actorsound::RandomClip(hit)); }
    void PlayDeadSound() { Shot(actorsound::RandomClip(deadClips)); }
    void PlaySpawnSound() { Shot(actorsound::RandomClip(bornClip)); }
    // -1 draws one; other indices are clamped to the list.
    void PlayAttack(int index);
    void PlayFloatSound() { Shot(FloatClip); }
    void PlayFloatDropClipSound() { Shot(FloatDropClip); }
    void PlayCharge() { Shot(charge); }
    void PlayStep() { Shot(step); }
    void PlayBeepSound() { Shot(beepClip); }
    void PlayHelp1Sound() { Shot(helpClip1); }
    void playHelp2Sound() { Shot(helpClip2); }
    // At once: the delay is not applied.
    void playCreazySound(float /*delay*/) { Shot(botCreazyClip); }
    void playBreakSound(float /*delay*/) { Shot(BreakClip); }
    void playBreakHeadSound(float /*delay*/) { Shot(BreakHeadClip); }
    // Only when that clip is the source's clip.
    void StopPlayCharge() { StopIfClip(charge); }
    void StopStep() { StopIfClip(step); }
    void StopBeepSound();

    engine::AudioSource* Source() const { return sources.get(); }

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    float volumeScale = 1;
    std::vector<Clip> deadClips, bornClip, appear, hurt, attack, hit;
    Clip beepClip, helpClip1, helpClip2, step;
    Clip BreakClip, BreakHeadClip, FloatClip, FloatDropClip, charge, botCreazyClip;
    bool be2DSound = false;  // heard at the same volume everywhere on the stage
    engine::Ref<engine::AudioSource> sources;

private:
    void Shot(const Clip& clip);
    void StopIfClip(const Clip& clip);
};
