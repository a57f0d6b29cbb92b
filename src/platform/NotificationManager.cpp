/*
 * Adds up frame time and, once 30 game seconds have gathered, sets a flag from the local hour. A
 * separate method walks through 30 days of noon and evening times without any lasting effect.
 */
#include "platform/NotificationManager.h"

#include <string>

#include "app/GameRoot.h"
#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/core/Delegate.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "progression/UserRoleManager.h"

namespace {
constexpr float kCheckEvery = 30;  // game seconds
constexpr int kDays = 30;
}  // namespace

void NotificationManager::Init() {
    if (auto* root = GameRoot::Instance()) root->onUpdate += engine::Handler::Of(this, &NotificationManager::Update);
}

void NotificationManager::Update() {
    duration += engine::Time::deltaTime();
    if (duration < kCheckEvery) return;
    // Reset before the checks below, so a check skipped for want of a role or the lobby waits
    // another full interval, and the flag keeps its last value meanwhile.
    duration = 0;
    if (!UserRoleManager::Instance().userRoleInfo || engine::SceneManager::ActiveSceneName() != "UIScene") return;
    const int hour = TimeUtil::GetLocalTimeNow(false).Hour();
    // True for the whole hour, 12:00 to 12:59 and 18:00 to 18:59.
    bSendRefresh = hour == 12 || hour == 18;
}

void NotificationManager::NotificationLocalMessage() {
    // The schedule was never handed to the host: the times and texts are worked out and dropped.
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(false).Date();
    for (int day = 1; day <= kDays; ++day)
        for (int hour : {12, 18}) {
            // Seconds from today's midnight: day 1 at hour 12 is 36 * 3600 = 129600, which is noon
            // tomorrow.
            [[maybe_unused]] const engine::DateTime at = today.AddSeconds((day * 24.0 + hour) * 3600);
            [[maybe_unused]] const std::string text = Wexlo::Localization::GetText("push001");
        }
}
