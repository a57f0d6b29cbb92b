/*
 * Keeps the playing time of named clips, grouped in layers, and runs their fades. Play and
 * CrossFade start one state and stop or fade the others on its layer, leaving other layers alone.
 * Every player joins a shared registry on construction, and one engine system ticks them all after
 * the update pass. Play, fade and stop requests are also recorded with their frame, including
 * those that name a missing clip.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
const bool registered_Animation = ComponentRegistry::Register<Animation>("Animation");

// The departed count only grows, so a removal shows even when a new player has joined and the list
// is the same size again.
struct Registry_Animation {
    std::vector<Animation*> players;  // live, in creation order
    uint64_t departed = 0;            // how many have left it so far
    bool hooked = false;
};
// Never destroyed: players still alive at exit leave it from their destructors.
Registry_Animation& R_Animation() {
    static Registry_Animation* r = new Registry_Animation;
    return *r;
}

// Stream formatting drops trailing zeros, so 0.3 is recorded as "0.3" and not "0.300000".
std::string Num_Animation(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

void AnimationState::AddMixingTransform(Transform* bone) {
    if (bone) mixing_.push_back(bone->gameObject());
}

Animation::Animation() {
    R_Animation().players.push_back(this);
    // The system is added once, by the first player, and serves all later ones.
    if (!R_Animation().hooked) {
        R_Animation().hooked = true;
        Engine::AddSystem(Engine::Pass::AfterUpdate, [] { UpdateAll(); });
    }
}

Animation::~Animation() {
    std::erase(R_Animation().players, this);
    ++R_Animation().departed;
}

void Animation::Awake() {
    if (playAutomatically && !clip.empty()) Play();
}

// --- clips ---

void Animation::AddClip(const AnimationClip& c, const std::string& newName) {
    // Adding a name again replaces the state in its slot, which frees the old one: a pointer
    // obtained earlier from GetState must not be used afterwards.
    auto s = std::make_unique<AnimationState>();
    s->name = newName;
    s->length = c.length;
    s->loop = c.loop;
    auto it = std::find_if(states_.begin(), states_.end(), [&](auto& st) { return st->name == newName; });
    if (it != states_.end())
        *it = std::move(s);
    else
        states_.push_back(std::move(s));
}

AnimationState* Animation::GetState(const std::string& name) {
    return Find(name);
}

AnimationState* Animation::Find(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

// --- playing ---

void Animation::Begin(AnimationState& s) {
    // A state that is already playing keeps its time, so repeated Play calls do not rewind it;
    // only a stopped one starts from 0.
    if (!s.enabled) s.time = 0;
    s.enabled = true;
    // -1 means no fade out. Clearing it rescues a state that was fading when it was asked to play
    // again.
    s.fadeOutLeft = -1;
}

bool Animation::Play() {
    if (clip.empty()) {
        Record("Play", "", "", -1, true);
        return false;
    }
    return Play(clip);
}

bool Animation::Play(const std::string& name) {
    AnimationState* s = Find(name);
    if (!s) {
        Record("Play", name, "", -1, true);
        return false;
    }
    Record("Play", name, "", s->layer, false);
    // Stopped states keep their time here, but Begin rewinds them when they next start.
    for (auto& other : states_)
        if (other.get() != s && other->layer == s->layer) {
            other->enabled = false;
            other->fadeOutLeft = -1;
        }
    Begin(*s);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* s = Find(name);
    if (!s) {
        Record("CrossFade", name, Num_Animation(fadeLength), -1, true);
        return;
    }
    Record("CrossFade", name, Num_Animation(fadeLength), s->layer, false);
    // A negative length counts as 0, which cuts the others off at once.
    float fade = std::max(0.0f, fadeLength);
    for (auto& other : states_)
        if (other.get() != s && other->layer == s->layer && other->enabled) {
            if (fade <= 0)
                other->enabled = false;
            else if (other->fadeOutLeft < 0 || other->fadeOutLeft > fade)
                other->fadeOutLeft = fade;
        }
    Begin(*s);
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    // A state that is fading out still counts as playing until its fade ends.
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

void Animation::Stop() {
    Record("Stop", "", "", -1, false);
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0;
        s->fadeOutLeft = -1;
    }
}

void Animation::Stop(const std::string& name) {
    AnimationState* s = Find(name);
    // Recorded before the early return so that a miss is kept too, with layer -1.
    Record("Stop", name, "", s ? s->layer : -1, !s);
    if (!s) return;
    s->enabled = false;
    s->time = 0;
    s->fadeOutLeft = -1;
}

void Animation::Record(const std::string& kind, const std::string& name, const std::string& value, int layer,
                       bool miss) {
    requests_.push_back({Time::frameCount(), kind, name, value, layer, miss});
}

// --- the pass ---

void Animation::UpdateAll() {
    // Iterates over a copy, because players created or destroyed during the pass change the live
    // list. New ones get their first tick in the next pass.
    auto snapshot = R_Animation().players;
    const uint64_t departed = R_Animation().departed;
    for (auto* a : snapshot) {
        // Destroyed ones leave the registry when their memory goes; skip them meanwhile. Looked
        // up only once one has left during the pass: a search for each would grow with the crowd.
        if (R_Animation().departed != departed &&
            std::find(R_Animation().players.begin(), R_Animation().players.end(), a) ==
                R_Animation().players.end())
            continue;
        if (!a->IsAlive() || !a->isActiveAndEnabled()) continue;
        a->Tick(Time::deltaTime());
    }
}

void Animation::Tick(float dt) {
    for (auto& s : states_) {
        if (!s->enabled) continue;
        // Speed scales the clip's time but not the fade below, which runs on plain delta time.
        s->time += dt * s->speed;
        if (s->fadeOutLeft >= 0) {
            s->fadeOutLeft -= dt;
            if (s->fadeOutLeft <= 0) {
                s->enabled = false;
                s->fadeOutLeft = -1;
                // The state has just been switched off, so the end-of-clip check no longer
                // applies.
                continue;
            }
        }
        // A clip that does not loop stops exactly at its length: at 0.95 of 1.0 with a step of
        // 0.1, time ends at 1.0 and not 1.05. A looping clip's time keeps growing past its length
        // and is not wrapped here.
        if (!s->loop && s->time >= s->length) {
            s->time = s->length;
            s->enabled = false;
        }
    }
}

void Animation::Serialize(Fields& f) {
    f.Field("clip", clip);
    f.Field("playAutomatically", playAutomatically);
    // Writing builds the clip list from the states, since the clips themselves are not kept after
    // AddClip.
    if (!f.reading()) {
        auto list = nlohmann::json::array();
        for (auto& s : states_) list.push_back({{"name", s->name}, {"length", s->length}, {"loop", s->loop}});
        nlohmann::json clips = list;
        f.Field("clips", clips);
        return;
    }
    // A missing or malformed list adds nothing and leaves existing states in place.
    auto it = f.Raw().find("clips");
    if (it == f.Raw().end() || !it->is_array()) return;
    for (auto& c : *it) {
        // The name is the key for every lookup, so an entry without one is skipped and the rest
        // still load.
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
            Log::Error("animation clip without a name");
            continue;
        }
        AnimationClip clipData;
        clipData.name = c["name"].get<std::string>();
        // A missing or wrongly typed length or loop keeps the clip's default and does not reject
        // the entry.
        if (c.contains("length") && c["length"].is_number()) clipData.length = c["length"].get<float>();
        if (c.contains("loop") && c["loop"].is_boolean()) clipData.loop = c["loop"].get<bool>();
        // When two entries share a name, the later one replaces the earlier.
        AddClip(clipData, clipData.name);
    }
}

}  // namespace engine
