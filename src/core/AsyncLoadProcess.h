#pragma once
// The token a manager's Init returns when the start sequence has to wait for it.
#include <any>
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace FrameWork {

class AsyncLoadProcess {
public:
    void SetComplete() { m_IsDone = true; }
    bool IsDone() const { return m_IsDone; }
    void Reset() { m_IsDone = false; }
    void SetAsyncOperation(std::shared_ptr<engine::AsyncOperation> op) { operation = std::move(op); }
    // Progress of the attached engine load, 0 without one.
    float Process() const { return operation ? operation->progress() : 0.0f; }

    bool m_IsDone = false;
    std::shared_ptr<engine::AsyncOperation> operation;
    std::any Current;  // carried for the routine runner, never read
};

using LoadToken = std::shared_ptr<AsyncLoadProcess>;

// A token already complete, as every Init of this program returns.
inline LoadToken CompletedToken() {
    auto t = std::make_shared<AsyncLoadProcess>();
    t->SetComplete();
    return t;
}

}  // namespace FrameWork
