/*
 * Turns controller JSON into shared AnimatorController objects, kept by resource path. Load asks
 * the cache first, then the registered JSON, then the package file, and hands the data to
 * FromJson, which returns a complete controller or none with an error text. States, transitions
 * and conditions refer to clips, states and parameters by vector index, so FromJson reads
 * parameters and clips before layers, and a layer's states before its transitions.
 */
#include "engine/animation/AnimatorController.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

struct Store_AnimatorController {
    std::map<std::string, AnimatorControllerPtr> cache;
    std::map<std::string, nlohmann::json> registered;
};
Store_AnimatorController& S_AnimatorController() {
    static Store_AnimatorController s;
    return s;
}

bool ParseType_AnimatorController(const std::string& s, AnimatorParameterType& t) {
    if (s == "Float")
        t = AnimatorParameterType::Float;
    else if (s == "Int")
        t = AnimatorParameterType::Int;
    else if (s == "Bool")
        t = AnimatorParameterType::Bool;
    else if (s == "Trigger")
        t = AnimatorParameterType::Trigger;
    else
        return false;
    return true;
}

bool ParseMode(const std::string& s, AnimatorCondition::Mode& m) {
    using M = AnimatorCondition::Mode;
    static const std::map<std::string, M> modes = {{"If", M::If},           {"IfNot", M::IfNot},
                                                   {"Greater", M::Greater}, {"Less", M::Less},
                                                   {"Equals", M::Equals},   {"NotEqual", M::NotEqual}};
    auto it = modes.find(s);
    if (it == modes.end()) return false;
    m = it->second;
    return true;
}

// The name comes separately because FromJson also passes a whole state object here when the state
// gives its own length; its "length", "loop" and "events" then describe the clip. Events keep
// their JSON order.
AnimationClip ParseClip(const nlohmann::json& c, const std::string& name) {
    AnimationClip clip;
    clip.name = name;
    clip.length = c.value("length", 0.0f);
    clip.loop = c.value("loop", false);
    if (c.contains("events"))
        for (auto& e : c["events"]) {
            AnimationEvent ev;
            ev.time = e.value("time", 0.0f);
            ev.functionName = e.value("function", std::string());
            if (e.contains("arg")) {
                ev.hasArgument = true;
                ev.argument = e["arg"];
            }
            clip.events.push_back(ev);
        }
    return clip;
}

}  // namespace

int AnimatorController::StringToHash(const std::string& name) {
    // FNV-1a: stable across runs and machines.
    uint32_t h = 2166136261u;
    // Unsigned bytes matter: a signed char above 127 would be sign-extended and change the upper
    // bits of the hash too.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes from 2^31 up come out negative, so a negative value is a valid hash: "a" gives
    // 3826002220, returned as -468965076.
    return static_cast<int>(h);
}

bool AnimatorController::Exists(const std::string& path) {
    const auto& s = S_AnimatorController();
    return s.cache.count(path) || s.registered.count(path) ||
           Paths::ResolveInside(Paths::PackageFolder(), path + ".controller.json").has_value();
}

AnimatorControllerPtr AnimatorController::Load(const std::string& path) {
    auto& s = S_AnimatorController();
    if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
    nlohmann::json data;
    if (auto it = s.registered.find(path); it != s.registered.end()) {
        data = it->second;
    } else {
        auto file = Paths::ResolveInside(Paths::PackageFolder(), path + ".controller.json");
        auto text = file ? Paths::ReadText(*file) : std::nullopt;
        if (!text) {
            Log::Error("no animator controller " + path);
            return nullptr;
        }
        // With exceptions off, malformed text gives a discarded value, which is no object, so
        // FromJson rejects it as "not a JSON object".
        data = nlohmann::json::parse(*text, nullptr, false);
    }
    std::string error;
    auto slash = path.find_last_of('/');
    auto c = FromJson(slash == std::string::npos ? path : path.substr(slash + 1), data, &error);
    if (!c) {
        Log::Error("animator controller " + path + ": " + error);
        return nullptr;
    }
    // Failures are not cached: the next Load of the path tries and logs again.
    s.cache[path] = c;
    return c;
}

void AnimatorController::Register(const std::string& path, const nlohmann::json& data) {
    S_AnimatorController().registered[path] = data;
    // Without this, Load would go on returning the controller built from the earlier data.
    // Animators that already hold that one keep it through their shared pointer.
    S_AnimatorController().cache.erase(path);
}

void AnimatorController::Reset() {
    S_AnimatorController() = Store_AnimatorController{};
}

AnimatorControllerPtr AnimatorController::FromJson(const std::string& name, const nlohmann::json& data,
                                                   std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    if (!data.is_object()) return fail("not a JSON object");
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name;
    // at() and get() throw on a missing key or a wrong type; the catch below turns that into the
    // error text, and the half-built controller is dropped.
    try {
        for (auto& p : data.value("parameters", nlohmann::json::array())) {
            AnimatorParameter param;
            param.name = p.at("name").get<std::string>();
            if (!ParseType_AnimatorController(p.value("type", std::string("Float")), param.type))
                return fail("parameter " + param.name + " has an unknown type");
            if (p.contains("default")) {
                auto& d = p["default"];
                // true becomes 1, false 0, and a number keeps its value; a string throws and fails
                // the whole load.
                param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            c->parameters_.push_back(param);
        }
        for (auto& clip : data.value("clips", nlohmann::json::array()))
            c->clips_.push_back(ParseClip(clip, clip.at("name").get<std::string>()));
        for (auto& l : data.value("layers", nlohmann::json::array())) {
            AnimatorLayer layer;
            layer.name = l.at("name").get<std::string>();
            // A layer joins layers_ at the end of its pass, so the list is still empty for the
            // first layer (weight 1) but not for later ones (weight 0).
            layer.defaultWeight = l.value("weight", c->layers_.empty() ? 1.0f : 0.0f);
            for (auto& st : l.value("states", nlohmann::json::array())) {
                AnimatorState state;
                state.name = st.at("name").get<std::string>();
                state.path = st.value("path", layer.name + "." + state.name);
                state.shortNameHash = StringToHash(state.name);
                state.fullPathHash = StringToHash(state.path);
                state.speed = st.value("speed", 1.0f);
                // A "clip" wins over a "length" when a state has both; with neither, the index
                // stays -1 and the state's length is 0.
                if (st.contains("clip")) {
                    state.clip = c->FindClip(st["clip"].get<std::string>());
                    if (state.clip < 0) return fail("state " + state.path + " names a missing clip");
                } else if (st.contains("length")) {
                    // The state's own clip joins the controller's list, so AddEvent and the "clip"
                    // of later states can find it by name, unless an earlier clip has the same
                    // name: FindClip returns the first match.
                    c->clips_.push_back(ParseClip(st, state.name));
                    state.clip = static_cast<int>(c->clips_.size()) - 1;
                }
                for (auto& m : st.value("onExit", nlohmann::json::array()))
                    state.exitMethods.push_back(m.get<std::string>());
                layer.states.push_back(state);
            }
            // Sees just the states already in the layer, so it has to run after the loop above.
            // Short names and full paths both match, and the first match wins.
            auto stateIndex = [&](const std::string& n) {
                for (size_t i = 0; i < layer.states.size(); ++i)
                    if (layer.states[i].name == n || layer.states[i].path == n) return static_cast<int>(i);
                return -1;
            };
            if (l.contains("defaultState")) {
                layer.defaultState = stateIndex(l["defaultState"].get<std::string>());
                if (layer.defaultState < 0)
                    return fail("layer " + layer.name + " has a missing default state");
            }
            for (auto& t : l.value("transitions", nlohmann::json::array())) {
                AnimatorTransition tr;
                std::string from = t.value("from", std::string("any"));
                // -1 stands for "any" but is also what stateIndex gives for a missing name, so the
                // check below looks at the text as well. A state named "any" can be a source only
                // by its full path.
                tr.from = from == "any" ? -1 : stateIndex(from);
                tr.to = stateIndex(t.at("to").get<std::string>());
                if ((from != "any" && tr.from < 0) || tr.to < 0)
                    return fail("a transition of " + layer.name + " names a missing state");
                tr.duration = t.value("duration", 0.0f);
                tr.fixedDuration = t.value("fixedDuration", false);
                if (t.contains("condition")) {
                    auto& cond = t["condition"];
                    tr.hasCondition = true;
                    tr.condition.parameter = c->FindParameter(cond.at("parameter").get<std::string>());
                    if (tr.condition.parameter < 0)
                        return fail("a transition of " + layer.name + " names a missing parameter");
                    if (!ParseMode(cond.value("mode", std::string("If")), tr.condition.mode))
                        return fail("a transition of " + layer.name + " has an unknown condition mode");
                    tr.condition.threshold = cond.value("threshold", 0.0f);
                }
                // An Idle to Open transition without a condition gets 1, the end of Idle's clip;
                // with a condition it gets -1, no exit time to wait for.
                tr.exitTime = t.value("exitTime", tr.hasCondition ? -1.0f : 1.0f);
                layer.transitions.push_back(tr);
            }
            c->layers_.push_back(std::move(layer));
        }
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return c;
}

int AnimatorController::FindParameter(const std::string& n) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindClip(const std::string& n) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == n) return static_cast<int>(i);
    return -1;
}

float AnimatorController::StateLength(const AnimatorState& s) const {
    return s.clip >= 0 && s.clip < static_cast<int>(clips_.size()) ? clips_[s.clip].length : 0;
}

bool AnimatorController::StateLoops(const AnimatorState& s) const {
    return s.clip >= 0 && s.clip < static_cast<int>(clips_.size()) && clips_[s.clip].loop;
}

bool AnimatorController::AddEvent(const std::string& clipName, const AnimationEvent& event) {
    int i = FindClip(clipName);
    if (i < 0) return false;
    // Appended whatever its time, so a clip's events need not be in time order.
    clips_[i].events.push_back(event);
    return true;
}

}  // namespace engine
