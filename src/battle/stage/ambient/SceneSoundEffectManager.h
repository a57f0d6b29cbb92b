#pragma once
// The battle scene's one-channel player of scene sounds (car booms, the aim warning, shocked
// civilians and enemies). A scene sound never interrupts another.
#include "battle/actors/companions/ClipFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

enum class SceneSoundEffect { CarBoomSE = 0, FalcrestAimSE = 1, CivilianShockSE = 2, EnemyShockSE = 3 };

class SceneSoundEffectManager : public engine::Behaviour {
public:
    using Clip = actorsound::Clip;

    // The current battle scene's manager; none outside battles.
    static inline engine::Ref<SceneSoundEffectManager> Instance;

    // Nothing while the device's sound is off or another scene sound plays.
    void PlaySceneSEBySoundType(SceneSoundEffect sse);

    engine::AudioSource* EffectSource() const { return _effectAudioSource.get(); }
    const Clip& CurrentSE() const { return _currentSE; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    Clip _CarBoomSE, _FalcrestAimSE, _CivilianShockSE, _EnemyShockSE;

private:
    // The set clip, or else its built-in fallback; none for the civilian shock without its clip.
    Clip ClipFor(SceneSoundEffect sse) const;

    engine::Ref<engine::AudioSource> _effectAudioSource;  // added when created
    Clip _currentSE;                                       // started last; cleared once silent
};
