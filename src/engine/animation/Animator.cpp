/*
 * Runs a state machine per layer on a clock, without blending any clips: bones are only put back
 * to their rest pose. Once a frame UpdateAll ticks the live, enabled animators; a tick poses the
 * bones, runs waiting exit hooks, then for each layer advances time, fires the clip events passed
 * and checks transitions. Play, CrossFade and transitions all switch states through Enter, which
 * queues the exit of the old state for RunExitHooks. Requests, events and transitions are recorded
 * with their frame, misses included.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/LatestEntries.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIEvent.h"

namespace engine {
namespace {
const bool registered_Animator = ComponentRegistry::Register<Animator>("Animator");

// The departed count lets UpdateAll notice that an animator was destroyed during its pass without
// searching the list each time.
struct Registry_Animator {
    std::vector<Animator*> animators;  // live, in creation order
    uint64_t departed = 0;             // how many have left it so far
    bool hooked = false;
};
// Never destroyed: objects still alive at exit leave it from their destructors after every
// static of this file is gone.
Registry_Animator& R_Animator() {
    static Registry_Animator* r = new Registry_Animator;
    return *r;
}

// Default stream formatting gives up to six significant digits, so 0.3f is recorded as 0.3 and
// 2.0f as 2.
std::string Num_Animator(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

constexpr int kMaxLoopsPerStep = 1000;  // events of a looping clip in one step, at most this many passes
}  // namespace

// Matches either the full path or the short name, so states of the same short name on different
// layers both answer to it.
bool AnimatorStateInfo::IsName(const std::string& name) const {
    int h = AnimatorController::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

Animator::Animator() {
    R_Animator().animators.push_back(this);
    // The first animator adds the pass to the engine; the flag keeps later ones from adding it
    // again, which would tick everyone several times a frame.
    if (!R_Animator().hooked) {
        R_Animator().hooked = true;
        Engine::AddSystem(Engine::Pass::AfterUpdate, [] { UpdateAll(); });
    }
}

Animator::~Animator() {
    std::erase(R_Animator().animators, this);
    ++R_Animator().departed;
}

void Animator::Awake() {
    // A controller set earlier, from code or by Serialize, is kept; loading again would reset its
    // layers and parameters.
    if (!controller_ && !controllerPath_.empty())
        setRuntimeAnimatorController(AnimatorController::Load(controllerPath_));
    pose_.clear();
    // A count that Rigidbody::Made() does not reach in practice, so the first Pose looks up the
    // body of every bone.
    bodiesMade_ = ~uint64_t{0};
    if (skeleton_.empty()) return;
    Transform* root = transform().Find(skeleton_);
    if (!root) {
        Log::Error("Animator on " + gameObject()->FullPath() + ": no skeleton " + skeleton_);
        return;
    }
    // Walks the skeleton with an explicit stack and stores each bone's local position and rotation
    // as they are now; this is the rest pose that Pose restores.
    std::vector<SceneObject*> open{root->gameObject()};
    while (!open.empty()) {
        SceneObject* bone = open.back();
        open.pop_back();
        const Transform& t = bone->transform();
        pose_.push_back({Ref<SceneObject>(bone), t.localPosition(), t.localRotation(), {}, false});
        for (SceneObject* child : bone->transform().children()) open.push_back(child);
    }
}

// A disabled animator starts again from its default states when enabled. Parameters and layer
// weights keep their values, and exits still waiting are dropped without running their hooks.
void Animator::OnDisable() {
    if (controller_) ResetLayers();
}

void Animator::ResetLayers() {
    pendingExits_.clear();
    for (int l = 0; l < layerCount(); ++l) {
        auto& layer = controller_->layers()[l];
        // Building a new LayerState also clears the time, the running fade and the just-entered
        // mark. State -1 marks a layer without states, which Advance and CheckTransitions skip.
        layers_[l] = LayerState{layer.states.empty() ? -1 : layer.defaultState};
    }
}

// --- controller ---

void Animator::setRuntimeAnimatorController(AnimatorControllerPtr controller) {
    // The arrays below are rebuilt with the same indexes as the controller's layers and
    // parameters. Other methods index both sides with one number, so they must change together.
    // Waiting exits hold indexes into the old controller and have to go too.
    controller_ = std::move(controller);
    layers_.clear();
    parameters_.clear();
    pendingExits_.clear();
    if (!controller_) return;
    for (auto& l : controller_->layers()) {
        LayerState s;
        s.state = l.states.empty() ? -1 : l.defaultState;
        layers_.push_back(s);
    }
    for (auto& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
    layerWeights_.clear();
    for (auto& l : controller_->layers()) layerWeights_.push_back(l.defaultWeight);
}

// Counts the animator's own layer entries, which is 0 without a controller; loops up to it
// therefore never touch a null controller.
int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers()[layer].name;
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers()[i].name == name) return i;
    return -1;
}

// --- states ---

Animator::Found Animator::FindState(const std::string& name, int layer) const {
    if (!controller_) return {};
    // A negative layer searches them all, lowest first. With 3 layers, layer 2 gives the range 2
    // to 3, and layer 5 gives 5 to 3, which is empty and finds nothing.
    int lo = layer < 0 ? 0 : layer, hi = layer < 0 ? layerCount() : std::min(layer + 1, layerCount());
    for (int l = lo; l < hi; ++l) {
        auto& states = controller_->layers()[l].states;
        for (size_t s = 0; s < states.size(); ++s)
            if (states[s].path == name || states[s].name == name) return {l, static_cast<int>(s)};
    }
    return {};
}

// The same search by hash; a state answers to the hash of its path or of its short name, and the
// first match wins.
Animator::Found Animator::FindState(int hash, int layer) const {
    if (!controller_) return {};
    int lo = layer < 0 ? 0 : layer, hi = layer < 0 ? layerCount() : std::min(layer + 1, layerCount());
    for (int l = lo; l < hi; ++l) {
        auto& states = controller_->layers()[l].states;
        for (size_t s = 0; s < states.size(); ++s)
            if (states[s].fullPathHash == hash || states[s].shortNameHash == hash)
                return {l, static_cast<int>(s)};
    }
    return {};
}

void Animator::Enter(int layer, int state, float normalizedTime, float transitionSeconds) {
    LayerState& ls = layers_[layer];
    // The exit is only queued, so hooks run from Tick and not inside the caller's Play. Restarting
    // the state already playing is no exit.
    if (ls.state >= 0 && ls.state != state) pendingExits_.push_back({layer, ls.state});
    ls.state = state;
    ls.normalizedTime = std::max(0.0f, normalizedTime);
    ls.transitionLeft = std::max(0.0f, transitionSeconds);
    // Tells the next Advance to include events lying exactly at the start time, such as one at 0.
    ls.justEntered = true;
}

void Animator::PlayFound(const Found& f, std::optional<float> normalizedTime, const std::string& kind,
                         const std::string& name) {
    // A state that was not found leaves the layers alone and is recorded as a miss with layer -1.
    if (f.state < 0) {
        Record(kind, name, "", -1, true);
        return;
    }
    Record(kind, name, normalizedTime ? Num_Animator(*normalizedTime) : "", f.layer, false);
    // A state already playing goes on unless a time is given.
    if (layers_[f.layer].state == f.state && !normalizedTime) return;
    Enter(f.layer, f.state, normalizedTime.value_or(0), 0);
}

void Animator::Play(const std::string& state, int layer, std::optional<float> normalizedTime) {
    PlayFound(FindState(state, layer), normalizedTime, "Play", state);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    PlayFound(FindState(stateHash, layer), normalizedTime, "Play", std::to_string(stateHash));
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer,
                         std::optional<float> normalizedTimeOffset) {
    Found f = FindState(state, layer);
    if (f.state < 0) {
        Record("CrossFade", state, Num_Animator(normalizedDuration), -1, true);
        return;
    }
    Record("CrossFade", state, Num_Animator(normalizedDuration), f.layer, false);
    LayerState& ls = layers_[f.layer];
    if (ls.state == f.state && !normalizedTimeOffset) return;
    auto& states = controller_->layers()[f.layer].states;
    // The fade's length is a fraction of the state being left.
    float base = ls.state >= 0 ? controller_->StateLength(states[ls.state]) : 0;
    // With no state being left, or one of no length, the entered state's length serves instead. A
    // duration of 0.25 out of a 2 second state fades for 0.5 seconds.
    if (base <= 0) base = controller_->StateLength(states[f.state]);
    Enter(f.layer, f.state, normalizedTimeOffset.value_or(0), normalizedDuration * base);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer,
                                    std::optional<float> fixedTimeOffset) {
    Found f = FindState(state, layer);
    if (f.state < 0) {
        Record("CrossFadeInFixedTime", state, Num_Animator(seconds), -1, true);
        return;
    }
    Record("CrossFadeInFixedTime", state, Num_Animator(seconds), f.layer, false);
    LayerState& ls = layers_[f.layer];
    if (ls.state == f.state && !fixedTimeOffset) return;
    float length = controller_->StateLength(controller_->layers()[f.layer].states[f.state]);
    // The offset comes in seconds while Enter takes a fraction of the state: 0.5 seconds into a 2
    // second state is 0.25. A state of no length starts at 0.
    float start = fixedTimeOffset && length > 0 ? *fixedTimeOffset / length : 0;
    Enter(f.layer, f.state, start, seconds);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer,
                         std::optional<float> normalizedTimeOffset) {
    Found f = FindState(stateHash, layer);
    if (f.state < 0) {
        Record("CrossFade", std::to_string(stateHash), Num_Animator(normalizedDuration), -1, true);
        return;
    }
    // Handing on the full path and the found layer makes the other overload find the same layer
    // again and write the one record, under the path instead of the hash.
    CrossFade(controller_->layers()[f.layer].states[f.state].path, normalizedDuration, f.layer,
              normalizedTimeOffset);
}

// --- layer weights ---

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layerWeights_.size()) ? layerWeights_[layer] : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // An index outside the controller's layers stores nothing and is recorded as a miss under its
    // number. The weight itself is not clamped.
    bool known = layer >= 0 && layer < static_cast<int>(layerWeights_.size());
    if (known) layerWeights_[layer] = weight;
    Record("SetLayerWeight", known ? GetLayerName(layer) : std::to_string(layer), Num_Animator(weight), layer,
           !known);
}

// --- playback ---

void Animator::Rebind() {
    Record("Rebind", "", "", -1, false);
    if (!controller_) return;
    // Back to the default states, with waiting exits dropped; parameters follow below, while layer
    // weights stay as they were set.
    ResetLayers();
    for (size_t i = 0; i < parameters_.size(); ++i)
        parameters_[i] = controller_->parameters()[i].defaultValue;
}

void Animator::StopPlayback() {
    Record("StopPlayback", "", "", -1, false);
}

void Animator::setApplyRootMotion(bool on) {
    applyRootMotion_ = on;
    Record("applyRootMotion", "", on ? "true" : "false", -1, false);
}

// --- parameters ---

void Animator::SetParameter(const std::string& kind, const std::string& name, float value, bool trigger) {
    // Every parameter is kept as a float whatever its kind: bools as 1 or 0, a set trigger as 1, a
    // reset one as 0. The parameter's declared type is not compared with the setter used.
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Log::Warning("Parameter '" + name + "' does not exist" +
                     (gameObject() ? " on " + gameObject()->FullPath() : ""));
        Record(kind, name, trigger ? "" : Num_Animator(value), -1, true);
        return;
    }
    parameters_[i] = value;
    Record(kind, name, trigger ? "" : Num_Animator(value), -1, false);
}

// An unknown name logs a warning and reads as 0, so GetBool gives false for it. Reads are not
// recorded.
float Animator::Parameter(const std::string& name) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Log::Warning("Parameter '" + name + "' does not exist");
        return 0;
    }
    return parameters_[i];
}

void Animator::SetFloat(const std::string& name, float value) {
    SetParameter("SetFloat", name, value, false);
}
float Animator::GetFloat(const std::string& name) const {
    return Parameter(name);
}
void Animator::SetInteger(const std::string& name, int value) {
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    SetParameter("SetInteger", name, static_cast<float>(value), false);
}
// Hashes the parameter names one by one until one fits, then goes through the name overload, so a
// hit is recorded under the name and a miss under the number.
void Animator::SetInteger(int id, int value) {
    if (controller_)
        for (auto& p : controller_->parameters())
            if (AnimatorController::StringToHash(p.name) == id) return SetInteger(p.name, value);
    Log::Warning("Parameter with hash " + std::to_string(id) + " does not exist" +
                 (gameObject() ? " on " + gameObject()->FullPath() : ""));
    Record("SetInteger", std::to_string(id), std::to_string(value), -1, true);
}

int Animator::GetInteger(const std::string& name) const {
    // The cast drops the fraction, so a parameter set to 2.7 with SetFloat reads as 2.
    return static_cast<int>(Parameter(name));
}
void Animator::SetBool(const std::string& name, bool value) {
    SetParameter("SetBool", name, value ? 1.0f : 0.0f, false);
}
bool Animator::GetBool(const std::string& name) const {
    return Parameter(name) != 0;
}
void Animator::SetTrigger(const std::string& name) {
    SetParameter("SetTrigger", name, 1, true);
}
void Animator::ResetTrigger(const std::string& name) {
    SetParameter("ResetTrigger", name, 0, true);
}

// --- queries ---

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Without a controller, a valid layer or a current state, the caller gets a
    // default-constructed info.
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return info;
    auto& s = controller_->layers()[layer].states[layers_[layer].state];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = layers_[layer].normalizedTime;
    info.length = controller_->StateLength(s);
    info.speed = s.speed;
    info.loop = controller_->StateLoops(s);
    info.path = s.path;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    // Only the remaining fade time counts: the layer is already in the new state during a fade,
    // and Advance counts the time down.
    return layer >= 0 && layer < layerCount() && layers_[layer].transitionLeft > 0;
}

float Animator::GetClipLength(const std::string& clipName) const {
    if (!controller_) return 0;
    int i = controller_->FindClip(clipName);
    return i < 0 ? 0 : controller_->clips()[i].length;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return {};
    int clip = controller_->layers()[layer].states[layers_[layer].state].clip;
    if (clip < 0) return {};
    auto& c = controller_->clips()[clip];
    return {AnimatorClipInfo{c.name, c.length}};
}

// --- run-time additions ---

bool Animator::AddClipEvent(const std::string& clipName, float time, const std::string& function) {
    if (!controller_) return false;
    AnimationEvent e;
    e.time = time;
    e.functionName = function;
    // The event goes to the controller's clip and not to this animator, so it fires from any state
    // that plays the clip.
    return controller_->AddEvent(clipName, e);
}

void Animator::AddStateExitHook(const std::string& state, std::function<void()> hook) {
    // A state may have several hooks, keyed by path or short name. The name is not checked here; a
    // hook under a name no state has is simply not called.
    exitHooks_.emplace(state, std::move(hook));
}

void Animator::Record(const std::string& kind, const std::string& name, const std::string& value, int layer,
                      bool miss) {
    AppendLatest(requests_, AnimatorRequest{Time::frameCount(), kind, name, value, layer, miss},
                 kRequestsKept);
}

// --- the pass ---

void Animator::UpdateAll() {
    // Works on a copy, since event handlers and hooks may create or destroy animators and so
    // change the list. One created during the pass gets its first tick in the next pass.
    auto snapshot = R_Animator().animators;
    const uint64_t departed = R_Animator().departed;
    for (auto* a : snapshot) {
        // Destroyed ones leave the registry when their memory goes; skip them meanwhile. Looked
        // up only once one has left during the pass: a search for each would grow with the crowd.
        if (R_Animator().departed != departed &&
            std::find(R_Animator().animators.begin(), R_Animator().animators.end(), a) ==
                R_Animator().animators.end())
            continue;
        if (!a->IsAlive() || !a->controller_ || !a->isActiveAndEnabled()) continue;
        float dt = a->updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                      : Time::deltaTime();
        // An exception ends only this animator's tick; the rest of the crowd still runs.
        try {
            a->Tick(dt * a->speed_);
        } catch (const std::exception& e) {
            Log::Exception("animator on " + a->gameObject()->FullPath(), e);
        }
    }
}

void Animator::Pose() {
    // The bones' bodies are looked up again only when a body was made since, or one of them went
    // (another may stand behind it).
    bool made = bodiesMade_ != Rigidbody::Made();
    bodiesMade_ = Rigidbody::Made();
    for (BonePose& p : pose_) {
        SceneObject* bone = p.bone.get();
        if (!bone) continue;
        // A bone at its rest pose already is left as it is, and its body is not read: a crowd's
        // bones are mostly there, and their bodies are that much more memory a frame.
        if (!made && bone->transform().LocallyAt(p.position, p.rotation)) continue;
        Rigidbody* body = p.body.get();
        // An empty body reference means two things: with bodied set, the body has gone and is
        // searched for again; without it, the bone is known to have none and the search is spared.
        if (made || (!body && p.bodied)) {
            body = bone->GetComponent<Rigidbody>();
            p.body = body;
            p.bodied = body != nullptr;
        }
        // A body that is not kinematic is moved by physics, and writing the rest pose would fight
        // it.
        if (body && !body->isKinematic) continue;
        bone->transform().setLocalPosition(p.position);
        bone->transform().setLocalRotation(p.rotation);
    }
}

void Animator::Tick(float dt) {
    Pose();
    // Runs the exits queued since the last tick by calls such as Play; the second call below takes
    // those queued during this one.
    RunExitHooks();
    // Event handlers called from Advance may destroy this animator, so its life is checked before
    // each layer.
    for (int l = 0; l < layerCount() && IsAlive(); ++l) {
        Advance(l, dt);
        CheckTransitions(l);
    }
    RunExitHooks();
}

void Animator::Advance(int l, float dt) {
    LayerState& ls = layers_[l];
    if (ls.state < 0) return;
    auto& state = controller_->layers()[l].states[ls.state];
    float length = controller_->StateLength(state);
    bool loop = controller_->StateLoops(state);
    dt = std::max(0.0f, dt);
    // The fade runs on the animator's scaled time but not on the state's own speed.
    ls.transitionLeft = std::max(0.0f, ls.transitionLeft - dt);
    float from = ls.normalizedTime;
    // Time is a fraction of the state's length and keeps counting over loops: 0.9 plus 0.5 seconds
    // of a 2 second state is 1.15, cut to 1 if it does not loop. A state of no length that does
    // not loop is at its end at once.
    float to = length > 0 ? from + dt * state.speed / length : (loop ? from : 1.0f);
    if (!loop) to = std::min(to, 1.0f);
    // Time does not run backwards: a negative state speed holds it still, and a state that does
    // not loop but was entered at 1.5 stays there.
    to = std::max(to, from);
    ls.normalizedTime = to;
    bool include = ls.justEntered;
    // Cleared before the events fire, because a handler may enter a state and set it anew for the
    // next tick.
    ls.justEntered = false;
    FireEvents(l, from, to, include);
}

void Animator::FireEvents(int l, float from, float to, bool includeFrom) {
    const LayerState& ls = layers_[l];
    auto& state = controller_->layers()[l].states[ls.state];
    if (state.clip < 0) return;
    const AnimationClip clip = controller_->clips()[state.clip];  // a copy: handlers may add events
    if (clip.events.empty()) return;
    std::vector<const AnimationEvent*> due;
    // A clip of no length has no time to pass through, so its events all fire once, on entry.
    if (clip.length <= 0) {
        if (includeFrom)
            for (auto& e : clip.events) due.push_back(&e);
    } else {
        // From here on times are in seconds since the first pass began, in double to keep long
        // loops precise.
        double s0 = static_cast<double>(from) * clip.length, s1 = static_cast<double>(to) * clip.length;
        long first = clip.loop ? static_cast<long>(std::floor(s0 / clip.length)) : 0;
        long last = clip.loop ? static_cast<long>(std::floor(s1 / clip.length)) : 0;
        last = std::min(last, first + kMaxLoopsPerStep);
        for (long k = first; k <= last; ++k)
            for (auto& e : clip.events) {
                // For a 2 second loop going from 0.9 to 1.3, the span is 1.8 to 2.6 seconds and
                // covers passes 0 and 1. An event at 0.5 falls at 0.5, already past, and at 2.5,
                // which is due.
                double t = k * static_cast<double>(clip.length) + e.time;
                // The start is left out except on entry, as the previous step already fired what
                // lay on it; the small margin absorbs rounding.
                bool after = includeFrom ? t >= s0 - 1e-6 : t > s0 + 1e-6;
                if (after && t <= s1 + 1e-6) due.push_back(&e);
            }
    }
    for (auto* e : due) {
        // An earlier handler in this list may have destroyed the animator.
        if (!IsAlive()) return;
        Record("event", e->functionName, Num_Animator(e->time), l, false);
        CallOnBehaviours(e->functionName, e->hasArgument ? PersistentCalls::ToAny(e->argument) : std::any(),
                         "animation event");
    }
}

void Animator::CheckTransitions(int l) {
    LayerState& ls = layers_[l];
    // A layer in the middle of a fade takes no further transition until the fade has run out.
    if (ls.state < 0 || ls.transitionLeft > 0) return;
    auto& layer = controller_->layers()[l];
    for (auto& t : layer.transitions) {
        if (t.from >= 0 && t.from != ls.state) continue;
        // A negative from means any state; without this check such a transition would enter its
        // own target again and again.
        if (t.from < 0 && t.to == ls.state) continue;
        // Compared with the time over all loops, so a looping state at 1.2 has passed an exit time
        // of 0.9 for good. Being tested before the condition, it leaves a trigger unspent until
        // the time is reached.
        if (t.exitTime >= 0 && ls.normalizedTime < t.exitTime) continue;
        if (t.hasCondition) {
            float p = parameters_[t.condition.parameter];
            float th = t.condition.threshold;
            bool holds = false;
            switch (t.condition.mode) {
                case AnimatorCondition::Mode::If:
                    holds = p != 0;
                    break;
                case AnimatorCondition::Mode::IfNot:
                    holds = p == 0;
                    break;
                case AnimatorCondition::Mode::Greater:
                    holds = p > th;
                    break;
                case AnimatorCondition::Mode::Less:
                    holds = p < th;
                    break;
                case AnimatorCondition::Mode::Equals:
                    holds = p == th;
                    break;
                case AnimatorCondition::Mode::NotEqual:
                    holds = p != th;
                    break;
            }
            if (!holds) continue;
            // A trigger is spent by the transition it fires.
            if (controller_->parameters()[t.condition.parameter].type == AnimatorParameterType::Trigger)
                parameters_[t.condition.parameter] = 0;
        }
        // Worked out before Enter, while the layer still holds the state being left: a relative
        // duration of 0.25 on a 2 second state makes 0.5 seconds.
        float seconds =
            t.fixedDuration ? t.duration : t.duration * controller_->StateLength(layer.states[ls.state]);
        Record("transition", layer.states[t.to].path, Num_Animator(seconds), l, false);
        Enter(l, t.to, 0, seconds);
        // The first transition in list order that holds is taken, at most one per layer and tick.
        return;
    }
}

void Animator::RunExitHooks() {
    // Hooks may switch states again; a bound keeps two states that leave each other from spinning.
    for (int round = 0; round < 16 && !pendingExits_.empty() && IsAlive(); ++round) {
        // Takes the whole list, so that exits queued by the hooks collect in a fresh one for the
        // next round. Any left after the last round wait for the next tick.
        auto exits = std::move(pendingExits_);
        pendingExits_.clear();
        for (auto [l, s] : exits) {
            auto& state = controller_->layers()[l].states[s];
            for (auto& m : state.exitMethods) CallOnBehaviours(m, {}, "state exit");
            for (const std::string* key : {&state.path, &state.name}) {
                auto range = exitHooks_.equal_range(*key);
                // Copied out before the calls, so a hook that adds another under the same key does
                // not extend the list being run.
                std::vector<std::function<void()>> hooks;
                for (auto it = range.first; it != range.second; ++it) hooks.push_back(it->second);
                for (auto& h : hooks) {
                    try {
                        h();
                    } catch (const std::exception& e) {
                        Log::Exception("state exit hook " + state.path, e);
                    }
                }
            }
        }
    }
}

void Animator::CallOnBehaviours(const std::string& method, const std::any& arg, const char* what) {
    SceneObject* obj = gameObject();
    if (!obj) return;
    // The receivers are collected first because a called method may add or remove components; the
    // references are looked at again before each call, and one that has gone is skipped.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& b : obj->components())
        if (b->IsAlive() && b->HasMethod(method)) receivers.push_back(b.get());
    if (receivers.empty()) {
        Log::Error(std::string(what) + " " + method + ": no receiver on " + obj->FullPath());
        return;
    }
    for (auto& r : receivers)
        if (auto* b = r.get()) b->CallMethod(method, arg);
}

void Animator::Serialize(Fields& f) {
    f.Asset("controller", controllerPath_);
    // Loading at once builds layers and parameters before Awake, which then finds a controller and
    // does not load again. An empty path leaves the current controller in place.
    if (f.reading() && !controllerPath_.empty())
        setRuntimeAnimatorController(AnimatorController::Load(controllerPath_));
    f.Field("speed", speed_);
    f.Field("updateMode", updateMode_);
    f.Field("skeleton", skeleton_);
}

}  // namespace engine
