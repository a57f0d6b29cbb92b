#include "platform/AnalyticsManagerAndroid.h"

#include "engine/core/Log.h"

namespace SDK {

// placeholder: the plug-in's host calls come with the host stand-in's calls by name.
void AnalyticsManagerAndroid::Init() {}

void AnalyticsManagerAndroid::OnUserSign(int /*day*/, int /*totalDay*/, int /*constDay*/) {}

void AnalyticsManagerAndroid::OnLogin(int totalDay, int constDay) {
    engine::Trace::Line("host", "analytics OnLogin " + std::to_string(totalDay) + " " + std::to_string(constDay));
}

void AnalyticsManagerAndroid::OnInterstitialPlay(int /*count*/, int /*levelId*/) {}

void AnalyticsManagerAndroid::OnRewardVideoRewarded(int /*count*/, int /*levelId*/, const std::string& /*place*/) {}

void AnalyticsManagerAndroid::OnEvent(const std::string& /*eventName*/, const std::string& /*param*/) {}

void AnalyticsManagerAndroid::OnEventValue(const std::string& /*eventName*/, const std::string& /*value*/) {}

void AnalyticsManagerAndroid::OnStageSuc(int /*type*/, int /*id*/, const std::string& /*reward*/) {}

}  // namespace SDK
