#pragma once
// The old local-notification scheduler. Nothing in this game starts it (no caller of Init); when
// started it only keeps a flag for the lunch and evening hours and posts nothing.
#include <cstdint>

#include "core/Singleton.h"

class NotificationManager : public FrameWork::Singleton<NotificationManager> {
public:
    // Subscribes the step to the app root's frame.
    void Init();
    // Every 30 s of game time, with a role loaded and the lobby shown: the flag for hours 12 and 18.
    void Update();
    // Works out the next 30 days' 12:00 and 18:00 with the text "push001"; posts nothing.
    void NotificationLocalMessage();
    void NotificationMessage() {}
    void CleanNotification() {}

    bool bSendRefresh = false;
    float duration = 0;   // game seconds since the last check
    int32_t _badgeNum = 0;  // read by nothing
};
