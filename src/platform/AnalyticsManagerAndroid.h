#pragma once
// The maker's analytics plug-in on the Android host: "com.pellvane.analytics.AnalyticsManager",
// reached through its static "Instance" and called by method name. A failing host call drops the
// event with an error line; analytics never stops a game flow.
#include <string>

#include "platform/AnalyticsManagerSDK.h"

namespace SDK {

class AnalyticsManagerAndroid : public AnalyticsManagerSDK {
public:
    static inline const std::string PluginClass = "com.pellvane.analytics.AnalyticsManager";

    using AnalyticsManagerSDK::OnEvent;
    using AnalyticsManagerSDK::OnInterstitialPlay;
    using AnalyticsManagerSDK::OnLogin;
    using AnalyticsManagerSDK::OnRewardVideoRewarded;
    using AnalyticsManagerSDK::OnStageSuc;
    using AnalyticsManagerSDK::OnUserSign;

    void Init() override;
    void OnUserSign(int day, int totalDay, int constDay) override;
    void OnLogin(int totalDay, int constDay) override;
    void OnInterstitialPlay(int count, int levelId) override;
    void OnRewardVideoRewarded(int count, int levelId, const std::string& place) override;
    void OnEvent(const std::string& eventName, const std::string& param) override;
    void OnEventValue(const std::string& eventName, const std::string& value) override;
    void OnStageSuc(int type, int id, const std::string& reward) override;

private:
    std::string m_Jc;  // the plug-in's class, once Init found it
    std::string m_Jo;  // its "Instance" object, once Init read it
};

}  // namespace SDK
