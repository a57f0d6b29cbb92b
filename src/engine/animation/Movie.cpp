/*
 * Runs at most one movie at a time, as a timer on real time. Play makes a playback, sets it as
 * current and hooks Update into the AfterUpdate pass; Update or Cancel then writes how it ended
 * and lets go of it, while the caller's shared pointer keeps the result readable.
 */
#include "engine/animation/Movie.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {
struct State_Movie {
    std::map<std::string, float> lengths;
    float defaultLength = 5;  // seconds
    std::shared_ptr<MoviePlayback> current;
    bool hooked = false;
};
State_Movie& St_Movie() {
    static State_Movie s;
    return s;
}
}  // namespace

std::shared_ptr<MoviePlayback> Movie::Play(const std::string& file, bool cancelOnTouch) {
    auto& s = St_Movie();
    // One hook serves every movie. Reset leaves the flag set, or the next Play would add Update a
    // second time.
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddSystem(Engine::Pass::AfterUpdate, [] { Update(); });
    }
    // Comes before the file lookup, so even a missing movie ends the one playing.
    Cancel();
    auto p = std::make_shared<MoviePlayback>();
    p->file_ = file;
    p->cancelOnTouch_ = cancelOnTouch;
    p->startedAt_ = Time::realtimeAsDouble();
    p->startFrame_ = Time::frameCount();
    auto it = s.lengths.find(file);
    if (it != s.lengths.end()) {
        p->length_ = it->second;
    } else {
        auto path = Paths::ResolveInside(Paths::PackageFolder(), file);
        if (!path || !Paths::IsFile(*path)) {
            Log::Error("movie " + file + " not found in the package");
            // This playback does not become current; the caller gets one that is already done, not
            // null.
            p->end_ = MovieEnd::Missing;
            return p;
        }
        p->length_ = s.defaultLength;
    }
    s.current = p;
    return p;
}

bool Movie::IsPlaying() {
    return St_Movie().current != nullptr;
}
std::shared_ptr<MoviePlayback> Movie::Current() {
    return St_Movie().current;
}

void Movie::Cancel() {
    auto& s = St_Movie();
    if (!s.current) return;
    s.current->end_ = MovieEnd::Cancelled;
    s.current.reset();
}

void Movie::Register(const std::string& file, float seconds) {
    // Negative lengths and NaN become 0, which ends the movie at the next Update.
    St_Movie().lengths[file] = seconds > 0 ? seconds : 0;
}
void Movie::SetDefaultLength(float seconds) {
    St_Movie().defaultLength = seconds > 0 ? seconds : 0;
}
float Movie::DefaultLength() {
    return St_Movie().defaultLength;
}

void Movie::Reset() {
    auto& s = St_Movie();
    s.lengths.clear();
    s.defaultLength = State_Movie{}.defaultLength;
    s.current.reset();
}

void Movie::Update() {
    auto& s = St_Movie();
    auto p = s.current;
    if (!p) return;
    // Touch is tested before time, so a cancelling touch in the frame the length runs out still
    // counts as Cancelled.
    if (p->cancelOnTouch_ && Time::frameCount() > p->startFrame_ && Input::anyTouchThisFrame()) {
        Cancel();
        return;
    }
    if (Time::realtimeAsDouble() - p->startedAt_ >= p->length_ - 1e-6) {
        p->end_ = MovieEnd::Finished;
        s.current.reset();
    }
}

}  // namespace engine
