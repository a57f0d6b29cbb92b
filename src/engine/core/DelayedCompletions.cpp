#include "engine/core/DelayedCompletions.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void DelayedCompletions::Schedule(std::shared_ptr<AsyncOperation> op, std::function<void()> finish) {
    if (!hooked_) {
        hooked_ = true;
        // The owners are process-wide, so the pass never outlives them.
        Engine::AddSystem(Engine::Pass::FrameStart, [this] { Pass(); });
    }
    pending_.push_back({std::move(op), frames_, std::move(finish)});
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
    for (auto& p : due) {
        if (p.finish) p.finish();
        p.op->Complete();
    }
}

}  // namespace engine
