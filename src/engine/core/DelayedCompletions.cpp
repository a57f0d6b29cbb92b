#include "engine/core/DelayedCompletions.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Exception("completing an asynchronous load", e);
    } catch (...) {
        Log::Exception("completing an asynchronous load");
    }
}

}  // namespace

void DelayedCompletions::Schedule(std::shared_ptr<AsyncOperation> op, std::function<void()> finish) {
    if (!hooked_) {
        hooked_ = true;
        // The owners are process-wide, so the pass never outlives them.
        Engine::AddSystem(Engine::Pass::FrameStart, [this] { Pass(); });
    }
    pending_.push_back({std::move(op), frames_, std::move(finish)});
}

void DelayedCompletions::Reset() {
    pending_.clear();
    frames_ = 1;
}

void DelayedCompletions::SetFrames(int frames) {
    frames_ = std::max(1, frames);
}

void DelayedCompletions::Pass() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            it->op->SetProgress(std::min(0.9f, it->op->progress() + 1.0f / frames_));
            ++it;
        }
    }
    // A result that cannot be filled in, or a completion handler that throws, is logged; the
    // operation and every other one due still complete, so no waiter is left hanging.
    for (auto& p : due) {
        if (p.finish) Guarded(p.finish);
        Guarded([&p] { p.op->Complete(); });
    }
}

}  // namespace engine
