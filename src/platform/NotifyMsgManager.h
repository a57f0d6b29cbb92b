#pragma once
// Local notifications. Only the start-up call exists so far.
#include "core/Singleton.h"

// placeholder: the notifications come with the notification bridge.
class NotifyMsgManager : public FrameWork::Singleton<NotifyMsgManager> {
public:
    void Init() {}
};
