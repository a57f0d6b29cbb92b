#include "platform/TaskBase.h"

namespace Wexlo {

void TaskBase::DoFinish() {
    // A copy: the callback may drop this task's queue entry, and with it the callback.
    if (auto finish = _finishCallback) finish(*this);
}

}  // namespace Wexlo
