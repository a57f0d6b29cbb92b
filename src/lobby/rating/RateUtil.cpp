/*
 * Builds the two-button question and hands it to HudManager, with the answers as callbacks that
 * run later. The right button opens the store and sets a lasting mark; the left one marks the
 * current day, for a challenge only. Both marks are integers in the device settings.
 */
#include "lobby/rating/RateUtil.h"

#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "ui/popups/HudManager.h"

std::string RateUtil::packageName;

namespace {
std::string Text_RateUtil(const std::string& key) {
    return Wexlo::Localization::GetText(key);
}
}  // namespace

void RateUtil::ShowRateView(RateType type) {
    SimplePopPage::Options o;
    o.style = SimplePopPage::Style::TwoBtn;
    o.title = Text_RateUtil("warn079");
    o.content = Text_RateUtil(type == CHALLENGE ? "warn078" : "warn077");
    o.tipLBtn = Text_RateUtil("button127");
    o.tipRBtn = Text_RateUtil("button128");
    o.actionRBtn = [] {
        // Read late: the settings file is loaded after static start-up.
        if (packageName.empty()) packageName = engine::ProgramSettings::GetString("rate_package_name");
        // With no package name configured, the store step is skipped and the mark is still set.
        if (!packageName.empty()) engine::Device::OpenURL("market://details?id=" + packageName);
        OnRateClick();
    };
    // For PVP the left action stays unset, so declining leaves no mark.
    if (type == CHALLENGE) o.actionLBtn = [] { OnCancleInChallenge(); };
    HudManager::Instance().PopSimplePopView(o);
}

void RateUtil::OnRateClick() {
    engine::Settings::SetInt("hasRate", 1);
}

void RateUtil::OnCancleInChallenge() {
    engine::Settings::SetInt(TodayKey(), 1);
}

bool RateUtil::CheckNeedShowRateInPVP() {
    // The flag is tested first, so while it is false the settings are not read.
    return rateFlag && engine::Settings::GetInt("hasRate") != 1;
}

std::string RateUtil::TodayKey() {
    // The date is part of the key, so a mark stops counting when the local day changes, without
    // being deleted.
    return "rate_" + engine::Format::Date(TimeUtil::GetLocalTimeNow(), "yyyyMMdd");
}
