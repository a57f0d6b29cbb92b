#pragma once
// Asynchronous loads that complete a set number of frames after they were asked for: their progress
// climbs toward 0.9 meanwhile, then the result is filled in and the operation completes, always.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class DelayedCompletions {
public:
    // `finish` fills the result just before the operation completes, at the start of a later frame.
    void Schedule(std::shared_ptr<AsyncOperation> op, std::function<void()> finish);
    void SetFrames(int frames);  // at least 1
    int Frames() const { return frames_; }
    void Reset();  // tests: nothing pending, one frame

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
        std::function<void()> finish;
    };
    void Pass();

    std::vector<Pending> pending_;
    int frames_ = 1;
    bool hooked_ = false;  // the frame-start pass is added on the first schedule
};

}  // namespace engine
