/*
 * Drives the program one frame at a time and holds the state shared by the whole loop: the systems
 * of each pass, the main-thread queue and the quit flag. Frame runs the phases in a fixed order,
 * calling the systems added for a pass when that pass comes up. The Run functions repeat Frame
 * until their count, predicate or the quit flag stops them. Post may be called from other threads,
 * so the queue has its own lock; the system lists and the quit flag have none.
 */
#include "engine/core/Engine.h"

#include <array>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
// The systems array is sized from FrameEnd and indexed by the pass value, so FrameEnd must stay
// the last entry of Pass.
struct Loop {
    // A deque keeps the running system in place when another is added during its pass.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Engine::Pass::FrameEnd) + 1> systems;
    std::mutex queueLock;
    std::atomic<bool> queued{false};  // the queue may hold something: most frames skip the lock
    std::vector<std::function<void()>> queue;
    bool quit = false;
};
Loop& L_Engine() {
    static Loop l;
    return l;
}
void RunSystems(Engine::Pass pass) {
    auto& list = L_Engine().systems[static_cast<size_t>(pass)];
    size_t count = list.size();  // systems added during the pass run from the next one
    for (size_t i = 0; i < count; ++i) {
        // Caught per system, so one that throws a standard exception does not stop the systems
        // after it.
        try {
            list[i]();
        } catch (const std::exception& e) {
            Log::Exception("engine system", e);
        }
    }
}
}  // namespace

void Engine::AddSystem(Pass pass, std::function<void()> fn) {
    L_Engine().systems[static_cast<size_t>(pass)].push_back(std::move(fn));
}

void Engine::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(L_Engine().queueLock);
    L_Engine().queue.push_back(std::move(fn));
    // Set while the lock is held, after the push, so a frame that sees the flag also finds the
    // entry.
    L_Engine().queued.store(true, std::memory_order_release);
}

void Engine::Frame() {
    // The clock moves first, so the n-th frame sees n steps of time (one second is 60 frames).
    Time::AdvanceFrame();
    // Fed the unscaled delta, so the device clock does not follow the time scale.
    DeviceClock::Advance(Time::unscaledDeltaAsDouble());
    // 1
    std::vector<std::function<void()>> drained;
    if (L_Engine().queued.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(L_Engine().queueLock);
        // Swapping empties the queue and frees the lock before any callback runs. A callback can
        // therefore call Post without deadlock, and what it posts waits for the next frame.
        drained.swap(L_Engine().queue);
        L_Engine().queued.store(false, std::memory_order_relaxed);
    }
    for (auto& fn : drained) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception("main-thread queue", e);
        }
    }
    RunSystems(Pass::FrameStart);
    // 2
    Input::BeginFrame();
    // 3
    Lifecycle::StartPass();
    // 4
    while (Time::TakeFixedStep()) {
        Lifecycle::FixedPass();
        RunSystems(Pass::FixedStep);
        Routines::NoteFixedStep();
        Routines::RunPass(detail::WakePass::FixedStep);
    }
    // 5
    Lifecycle::UpdatePass();
    Routines::RunPass(detail::WakePass::Update);
    Lifecycle::InvokePass();
    // 6
    RunSystems(Pass::AfterUpdate);
    // 7
    Lifecycle::LateUpdatePass();
    RunSystems(Pass::AfterLateUpdate);
    // 8
    Routines::RunPass(detail::WakePass::EndOfFrame);
    RunSystems(Pass::EndOfFrame);
    // 9
    Lifecycle::DestroyPass();
    RunSystems(Pass::SceneSwitch);
    // A second pass, so that destroys requested during the scene switch are carried out before the
    // FrameEnd systems run.
    Lifecycle::DestroyPass();
    RunSystems(Pass::FrameEnd);
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !L_Engine().quit; ++i) Frame();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames && !L_Engine().quit; ++i) {
        Frame();
        if (predicate()) return true;
    }
    // Reached when the frames run out or quit is set. With maxFrames 0 no frame runs, but the
    // predicate is still tested once.
    return predicate();
}

void Engine::RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: at 60 frames a second, 0.02 seconds is 1.2
    // frames, which becomes 1.7 and is cut to 1.
    int frames = static_cast<int>(seconds / Time::frameStep() + 0.5);
    RunFrames(frames);
}

void Engine::Pause(bool paused) {
    Lifecycle::Broadcast([paused](Behaviour* b) {
        Lifecycle::Call(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Engine::Focus(bool focused) {
    Lifecycle::Broadcast([focused](Behaviour* b) {
        Lifecycle::Call(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void Engine::Quit() {
    if (L_Engine().quit) return;
    Lifecycle::Broadcast(
        [](Behaviour* b) { Lifecycle::Call(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
    // Set after the broadcast, so QuitRequested is still false inside the quit callbacks.
    L_Engine().quit = true;
}

bool Engine::QuitRequested() {
    return L_Engine().quit;
}

// Registered systems stay in place, since a facility such as DelayedCompletions adds its pass only
// once and would not run again if the lists were emptied.
void Engine::Reset() {
    auto roots = Lifecycle::Roots();  // a copy: destroying edits the list
    for (auto* root : roots) Lifecycle::DestroyNow(root);
    Lifecycle::DestroyPass();
    Routines::Reset();
    SceneManager::Reset();
    {
        std::lock_guard<std::mutex> lock(L_Engine().queueLock);
        L_Engine().queue.clear();
        L_Engine().queued.store(false, std::memory_order_relaxed);
    }
    L_Engine().quit = false;
    Time::Reset();
    DeviceClock::Reset();
    Input::Reset();
    EventSystem::ResetPress();  // a finger left down by one run must not hold the next
}

}  // namespace engine
