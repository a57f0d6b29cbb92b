#pragma once
// A small animator wrapper for a character object: plays states by name or hash (a hashed play
// waits out two frames after the last), tells its agent of every loop end of the base state,
// mirrors the model and bends the spine after animation.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class Animator;
}
namespace Wexlo {
class AIAgent;
}

class PVEAniAgent : public engine::Behaviour {
public:
    engine::Animator* Ani() const { return _animator.get(); }
    void Init(Wexlo::AIAgent* aiAgent);

    // --- playing ---
    void Play(const std::string& aniName, const std::string& layerName);
    // Pending until two frames after the last hashed play.
    void Play(int stateNameHash);
    void Stop();
    void SetSpeed(float speed);
    void SetLayerWeight(const std::string& layerName, float weight);
    void Disabled();
    void Enabled();
    // Mirrors the model along x.
    void Flip(bool flip);
    // 0 while a hashed play settles, else the base state's normalised time.
    float GetPlayTime() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    float AngleVertical = 0, AngleHorizontal = 0;  // degrees of spine bend after animation

private:
    void PlayPending();

    engine::Ref<engine::Animator> _animator;
    float _frameCount = 0;   // frames before a pending hashed play may run
    bool _needPlay = false;
    int _aniHashCode = -1;
    engine::Ref<Wexlo::AIAgent> _owner;
    engine::Vector3 _scale{1, 1, 1};  // local scale when created
    bool _disabled = false;
    float _playbackTime = 0;  // base state's normalised time at the previous frame
};
