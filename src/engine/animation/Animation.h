#pragma once
// The legacy clip player: named clips played on layers, without a state machine (some vehicle and
// prop models use it). Nothing moves; each playing clip's time runs on game time, a clip that does
// not loop stops at its end. Playing a clip stops the others of its layer; a cross-fade lets them
// go on for the fade's length. Every request is recorded with its frame.
//
// Template fields: {"clip": "open", "playAutomatically": true,
//                   "clips": [{"name": "open", "length": 1.0, "loop": false}]}
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

// One clip of a player and how it plays.
class AnimationState {
public:
    std::string name;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    int layer = 0;
    float speed = 1;
    float time = 0;          // seconds into the clip
    bool enabled = false;    // playing
    float fadeOutLeft = -1;  // seconds until a cross-fade stops it; -1 none

    // Limits the clip to the bone and the bones below it.
    void AddMixingTransform(Transform* bone);
    // The bones the clip is limited to (none: the whole model).
    const std::vector<Ref<SceneObject>>& mixingTransforms() const { return mixing_; }

private:
    std::vector<Ref<SceneObject>> mixing_;
};

class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;
    void Awake() override;

    // --- clips ---
    // A copy of the clip under a new name (an existing clip of that name is replaced).
    void AddClip(const AnimationClip& clip, const std::string& newName);
    // The state of a clip by name, or none.
    AnimationState* GetState(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The clip Play() plays; empty: none.
    std::string clip;
    bool playAutomatically = true;

    // --- playing ---
    bool Play();  // the default clip; false without one
    // False (and a recorded miss) for a clip the player does not have.
    bool Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;  // any clip
    void Stop();
    void Stop(const std::string& name);

    // --- records ---
    const std::vector<AnimatorRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    // The clip-player pass (frame loop step 6).
    static void UpdateAll();

    void Serialize(Fields& fields) override;

private:
    AnimationState* Find(const std::string& name);
    const AnimationState* Find(const std::string& name) const;
    void Begin(AnimationState& s);
    void Record(const std::string& kind, const std::string& name, const std::string& value, int layer,
                bool miss);
    void Tick(float dt);

    std::vector<std::unique_ptr<AnimationState>> states_;  // in the order the clips were added
    std::vector<AnimatorRequest> requests_;
};

}  // namespace engine
