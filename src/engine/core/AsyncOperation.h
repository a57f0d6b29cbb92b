#pragma once
// An engine load in progress (scene, resource, bundle): awaitable by routines through IsDone().
#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool IsDone() const { return done_; }
    // A held activation keeps a scene load at 0.9 until allowed.
    bool allowSceneActivation = true;
    // Runs once when the operation completes (at once when already complete).
    void OnCompleted(std::function<void()> fn) {
        if (done_) fn();
        else completed_.push_back(std::move(fn));
    }

    // --- driven by the facility that owns the operation ---
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto fns = std::move(completed_);
        for (auto& f : fns) f();
    }

private:
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
