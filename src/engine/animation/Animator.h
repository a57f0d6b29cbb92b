#pragma once
// Plays an animator controller's states on an object: nothing moves, but the state machine runs.
// Normalised time advances by delta x speed (game time, or real time when unscaled); a clip that
// does not loop holds at 1. Play and cross-fade switch the current state at once; a cross-fade is
// "in transition" for its length. Clip events call a method by name on the object's behaviours;
// exit hooks run in the animator pass after their state is left. A name that matches no state
// changes nothing and is recorded as a miss; every request is recorded with its frame.
// With a skeleton (a child path), each pass puts its animated bones back in the pose they had when
// the animator woke, as a clip would, so turns added after animation do not pile up frame on frame;
// a bone whose body is not kinematic (a ragdoll) is left to physics.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Rigidbody;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    float normalizedTime = 0;  // whole part = loops done
    float length = 0;          // seconds at speed 1
    float speed = 1;
    bool loop = false;
    std::string path;  // "Base Layer.Idle"
    // True for the state's full path or short name.
    bool IsName(const std::string& name) const;
};

// What was asked of an animator (or what it did: "transition", "event").
// The clip a layer's current state plays.
struct AnimatorClipInfo {
    std::string clipName;
    float length = 0;  // seconds at speed 1
};

struct AnimatorRequest {
    int frame = 0;
    std::string kind;   // "Play", "CrossFade", "CrossFadeInFixedTime", "SetBool", "SetTrigger", ...
    std::string name;   // state, parameter or event function
    std::string value;  // the value set, the transition length, ...
    int layer = -1;
    bool miss = false;  // named no state or parameter; nothing changed
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;
    void Awake() override;
    // A deactivated animator starts again from its default states when it wakes, so a widget shown
    // again replays its opening clip with its events.
    void OnDisable() override;

    // --- controller ---
    AnimatorControllerPtr runtimeAnimatorController() const { return controller_; }
    // Every layer starts again in its default state; parameters take their defaults.
    void setRuntimeAnimatorController(AnimatorControllerPtr controller);
    bool hasController() const { return controller_ != nullptr; }
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when none

    // --- states (layer -1: the first layer that has the state) ---
    // Without a normalised time a state already playing goes on where it is; another starts at 0.
    void Play(const std::string& state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Over a fraction of the current state's length.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1,
                   std::optional<float> normalizedTimeOffset = std::nullopt);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1,
                              std::optional<float> fixedTimeOffset = std::nullopt);

    // By a state's full-path or short-name hash.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                   std::optional<float> normalizedTimeOffset = std::nullopt);

    // --- layer weights (recorded state; the states run whatever the weight) ---
    // 0 for a layer that does not exist.
    float GetLayerWeight(int layer) const;
    // A layer that does not exist is a recorded miss.
    void SetLayerWeight(int layer, float weight);

    // --- playback (recorded) ---
    // Every layer back in its default state at its start, parameters at their defaults; no exit hooks.
    void Rebind();
    // Leaves the recorder's playback mode, which nothing here enters: the states go on as they were.
    void StopPlayback();
    // Whether the animation would move the object; nothing is moved here.
    bool applyRootMotion() const { return applyRootMotion_; }
    void setApplyRootMotion(bool on);

    // --- parameters (an unknown name is a logged miss) ---
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    // By the parameter's name hash.
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // Stays set until a transition consumes it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // --- speed and time ---
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    // --- queries ---
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // Length of a clip of the controller by name; 0 when there is none.
    float GetClipLength(const std::string& clipName) const;
    // The clip of the layer's current state; empty when it plays none.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    // --- run-time additions ---
    // A clip event on the controller's clip (every animator sharing it sees it); false without the clip.
    bool AddClipEvent(const std::string& clipName, float time, const std::string& function);
    // Runs when the state (full path or short name) is left.
    void AddStateExitHook(const std::string& state, std::function<void()> hook);

    // --- records: the latest requests (at least kRequestsKept of them) ---
    static constexpr size_t kRequestsKept = 1024;
    const std::vector<AnimatorRequest>& requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    // The animator pass (frame loop step 6).
    static void UpdateAll();

    void Serialize(Fields& fields) override;

private:
    void ResetLayers();  // every layer back in its default state

    struct LayerState {
        int state = -1;
        float normalizedTime = 0;
        float transitionLeft = 0;  // seconds still in transition
        bool justEntered = true;   // events at the start time fire on the next step
    };

    struct Found {
        int layer = -1;
        int state = -1;
    };
    Found FindState(const std::string& name, int layer) const;
    Found FindState(int hash, int layer) const;
    void PlayFound(const Found& f, std::optional<float> normalizedTime, const std::string& kind,
                   const std::string& name);
    void Enter(int layer, int state, float normalizedTime, float transitionSeconds);
    void Record(const std::string& kind, const std::string& name, const std::string& value, int layer,
                bool miss);
    void SetParameter(const std::string& kind, const std::string& name, float value, bool trigger);
    float Parameter(const std::string& name) const;

    void Tick(float dt);
    void Pose();
    void Advance(int layer, float dt);
    void FireEvents(int layer, float from, float to, bool includeFrom);
    void CheckTransitions(int layer);
    void RunExitHooks();
    void CallOnBehaviours(const std::string& method, const std::any& arg, const char* what);

    std::string controllerPath_;
    AnimatorControllerPtr controller_;
    std::vector<LayerState> layers_;
    std::vector<float> parameters_;  // by the controller's parameter index; bools and triggers as 0/1
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::multimap<std::string, std::function<void()>> exitHooks_;  // by state path or short name
    std::vector<std::pair<int, int>> pendingExits_;                // (layer, state) left
    std::vector<AnimatorRequest> requests_;
    std::vector<float> layerWeights_;  // by layer
    bool applyRootMotion_ = false;
    struct BonePose {
        Ref<SceneObject> bone;
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Ref<Rigidbody> body;  // its body when last looked up
        bool bodied = false;  // it had one then
    };
    std::string skeleton_;        // child path of the skeleton root; none: no bones posed
    std::vector<BonePose> pose_;  // the skeleton's rest pose, taken when the animator wakes
    uint64_t bodiesMade_ = ~uint64_t{0};  // Rigidbody::Made() when the bones' bodies were looked up
};

}  // namespace engine
