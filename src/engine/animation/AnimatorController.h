#pragma once
// An animator's state machine as content: layers of states playing clips, parameters, and
// transitions with one condition each. Loaded from "<resource path>.controller.json" in the package
// (or registered by tests), shared by every animator that uses it, so a clip event added at run time
// reaches them all.
//
// {"parameters": [{"name": "Open", "type": "Bool", "default": false}],          Float Int Bool Trigger
//  "clips": [{"name": "show_open", "length": 1.2, "loop": false,
//             "events": [{"time": 1.2, "function": "OnAniOver", "arg": 1}]}],
//  "layers": [{"name": "Base Layer", "defaultState": "Idle",
//              "weight": 1,
//              "states": [{"name": "Idle", "clip": "idle", "speed": 1, "onExit": ["OnIdleExit"]},
//                         {"name": "BtnZoomIn", "length": 0.5}],         a clip of its own, by its name
//              "transitions": [{"from": "Idle" or "any", "to": "Open", "duration": 0.25,
//                               "fixedDuration": false, "exitTime": 0.9,
//                               "condition": {"parameter": "Open", "mode": "If", "threshold": 0}}]}]}
// Condition modes: If, IfNot (bools, triggers), Greater, Less, Equals, NotEqual (numbers).
// A transition without a condition waits for its exit time (1 unless given).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    bool hasArgument = false;
    nlohmann::json argument;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools as numbers
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = -1;  // index into the parameters
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 = from any state
    int to = 0;
    bool hasCondition = false;
    AnimatorCondition condition;
    float duration = 0;  // seconds, or a fraction of the source state's length
    bool fixedDuration = false;
    float exitTime = -1;  // normalised time the source must have reached; -1 = none
};

struct AnimatorState {
    std::string name;  // short name
    std::string path;  // "Base Layer.Idle"
    int shortNameHash = 0;
    int fullPathHash = 0;
    int clip = -1;  // index into the clips; -1 = none (length 0)
    float speed = 1;
    std::vector<std::string> exitMethods;  // called on the object's behaviours when the state is left
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;
    float defaultWeight = 1;  // "weight"; 1 for the first layer, 0 for the others unless given
};

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

class AnimatorController {
public:
    // --- loading ---
    // Cached by path; none (and a log line) when missing or invalid.
    static AnimatorControllerPtr Load(const std::string& path);
    // Whether Load would find something at the path (cached, registered or a file), without loading.
    static bool Exists(const std::string& path);
    static void Register(const std::string& path, const nlohmann::json& data);
    static void Reset();  // tests: every controller forgotten, registered or loaded
    // Builds one from its JSON; none with the first problem in `error`.
    static AnimatorControllerPtr FromJson(const std::string& name, const nlohmann::json& data,
                                          std::string* error);
    // The hash animators and the game compare state names by.
    static int StringToHash(const std::string& name);

    const std::string& name() const { return name_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    int FindParameter(const std::string& name) const;  // -1 when none
    int FindClip(const std::string& name) const;       // -1 when none
    // Clip length of a state (0 without a clip).
    float StateLength(const AnimatorState& state) const;
    bool StateLoops(const AnimatorState& state) const;

    // A clip event added at run time; false when there is no such clip.
    bool AddEvent(const std::string& clipName, const AnimationEvent& event);

private:
    std::string name_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
};

}  // namespace engine
