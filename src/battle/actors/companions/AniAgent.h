#pragma once
// The thin layer through which a character drives its animator: states named by full path
// ("Base.Hurt.Default") are cross-faded to, layers are weighted and played by number or hash, the
// chest turns toward the aim angles after animation, the model mirrors, and a one-shot callback
// waits for the state-exit hook. Models with the legacy clip player are served by the name-based
// Play forms.
#include <array>
#include <functional>
#include <string>

#include "battle/actors/bases/HLAgent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;
class Pawn;

namespace engine {
class Animation;
class Animator;
}  // namespace engine

class AniAgent : public engine::Behaviour, public HLAgent {
public:
    using Callback = std::function<void()>;
    static constexpr int kLayers = 3;  // the layers the agent addresses: 0, 1 and 2

    AniAgent();

    // The owner must be a pawn: it, its local scale and, for a character, its spine are kept.
    void Init(HObject* owner) override;
    // Turns the spine by the aim angles (characters only).
    virtual void UpdateChestRotation();

    // --- states by path ---
    // Fixed-time cross-fade; the callback runs at once, not when the fade ends.
    void CrossFade(const std::string& statePath, float duration, Callback callback = nullptr);
    // Cross-fades at once and keeps the callback for the state-exit hook (replacing any earlier one).
    void PlayExitCallBack(const std::string& statePath, Callback callback);

    // --- states by number (the layer's integer parameter; reset two frames later) ---
    void PlayState(int stateNumber, int layer, int weight);
    // With no name the parameter is "layer" and the layer number.
    void PlayState(const std::string& parameterName, int stateNumber, int layer, int weight);
    void PlayBaseState(const std::string& parameterName, int stateNumber);
    // Weight 0 and the layer's number parameter out of range.
    void StopState(int layer);

    // --- states by hash (a layer starts its request once its frame count is 0) ---
    void Play(int stateHash, int layer, float weight);
    void PlayAni(int layer);
    // "<layer>.<state>" on layer 0.
    void Play(const std::string& stateName, const std::string& layerName);
    // "Base.<state>" on layer 0, or the legacy player's clip.
    void Play(const std::string& stateName, float fadeTime);
    // The legacy player plays the first clip and the second mixed on the bone; without one, as above.
    void Play(const std::string& clipName, const std::string& clip2Name, const std::string& bonePath);

    // --- the animator ---
    void Pause();
    void Resume();
    void SetSpeed(float speed);
    void Stop();
    void Disabled();
    // Enabled again and rebound to the model.
    void Reable();
    void ApplyRootMotion(bool on);
    // An event on the clip playing on layer 1.
    void AddAnimatorEvent(const std::string& functionName, float time);

    // --- queries ---
    // 0 while the layer's frame count runs, else its current state's normalised time.
    float GetPlayTime(int layer) const;
    // The controller clip's length; without it, the first clip playing on layer 0; 0 when none.
    float GetPlayTimeLength(const std::string& clipName) const;

    // --- the model ---
    // The scale taken at Init, mirrored on x when on.
    void Flip(bool on);
    void ResetChestRotation();

    int AttackPose() const { return attackPose; }
    void AttackPose(int pose) { attackPose = pose; }
    // Runs the exit callback once and clears it (the state-exit hook's work).
    void RunExitStateCallBack();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // --- state ---
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animation> _animations;  // the legacy clip player, or none
    engine::Ref<Pawn> _objOwner;
    std::array<int, kLayers> _frameCount{};   // frames before the layer's next hash play may start
    std::array<bool, kLayers> _needPlay{};    // a request is pending
    std::array<int, kLayers> _aniHashCode{};  // the last state hash (hash mode) or number (state mode)
    std::array<std::string, kLayers> _keys;   // the parameter names of keyed requests
    bool _inStateMode = false;
    bool needUpdateRotation = false;               // the chest follows the aim angles after animation
    float AngleVertical = 0, AngleHorizontal = 0;  // degrees
    engine::Vector3 _scale{1, 1, 1};
    engine::Ref<ActionController> _ac;
    Callback ExitStateCallBack;
    int attackPose = 0;
    float _speed = 1;         // the animator speed saved at creation and by Pause
    float _playbackTime = 0;  // 0 whenever layer 0 starts a hash play

private:
    // Layers beyond the agent's arrays are logged and ignored.
    bool Addressed(int layer, const char* what) const;
};
