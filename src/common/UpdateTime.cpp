#include "common/UpdateTime.h"

#include "common/TimeManager.h"
#include "common/ToolUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/Time.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

void SendShow(UpdateTime& countdown, int32_t secondsLeft) {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Time_Show,
                               Options{std::any(countdown.TimeID), std::any(secondsLeft),
                                       std::any(countdown.weak_from_this().lock())});
}

}  // namespace

void UpdateTime::Init(int32_t id) {
    TimeID = id;
}

void UpdateTime::SaveTime(int32_t cd) {
    CurrentTime = ToolUtil::getNowUtcSeconds();
    const int32_t stored = TimeManager::Instance().GetTime(TimeID);
    if (stored != 0) {
        CompleteTime = stored;
        timeState = stored < CurrentTime ? TimeState::Complete : TimeState::Update;
        return;
    }
    CompleteTime = CurrentTime + cd;
    TimeManager::Instance().SetTime(TimeID, CompleteTime, cd);
    timeState = TimeState::Update;
}

void UpdateTime::ReSaveTime() {
    CurrentTime = ToolUtil::getNowUtcSeconds();
}

int32_t UpdateTime::GetOverTime() const {
    return CompleteTime - CurrentTime;
}

void UpdateTime::Update() {
    if (timeState != TimeState::Update) return;
    // The tick reads what was accumulated up to the previous frame and drops the excess, so a
    // counted second can take longer than a real one; ResetTime and restarts correct the drift.
    if (time >= 1.0f) {
        time = 0;
        ++CurrentTime;
        SendShow(*this, CompleteTime - CurrentTime);
    } else {
        time += engine::Time::unscaledDeltaTime();
    }
    if (CurrentTime >= CompleteTime) {
        timeState = TimeState::Complete;
        SendShow(*this, 0);
    }
}

void UpdateTime::Complete() {
    TimeManager::Instance().SetTime(TimeID, 0, 0);
}
