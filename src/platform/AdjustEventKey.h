#pragma once
// The attribution events by name, each with its token. Tokens are build settings (program setting
// "adjust_token_" + the event name, empty unless set) and never appear in code or in the trace.
#include <string>

namespace SDK {

class AdjustEventKey {
public:
    // --- names ---
    static inline const std::string LaunchEvent = "LaunchEvent";
    static inline const std::string LaunchUser = "LaunchUser";
    static inline const std::string Tutorials = "Tutorials";
    static inline const std::string Login3DaysEvent = "Login3DaysEvent";
    static inline const std::string RewardVideo = "RewardVideo";
    static inline const std::string RewardVideoUser = "RewardVideoUser";
    static inline const std::string ShareFB = "ShareFB";
    static inline const std::string Event_Interstitial = "Interstitial";
    static inline const std::string Event_rewardvideo3 = "rewardvideo3";
    static inline const std::string Event_rewardvideo5 = "rewardvideo5";
    static inline const std::string Event_rewardvideo7 = "rewardvideo7";
    static inline const std::string Event_level3_finish = "level3_finish";
    static inline const std::string Event_level5_finish = "level5_finish";

    // --- tokens, read from the settings on each call ---
    static std::string LaunchEventToken();
    static std::string LaunchUserToken();
    static std::string TutorialsToken();
    static std::string Login3DaysEventToken();
    static std::string RewardVideoToken();
    static std::string RewardVideoUserToken();
    static std::string ShareFBToken();
    static std::string Token_WatchTime();
    static std::string Token_rewardvideo3();
    static std::string Token_rewardvideo5();
    static std::string Token_rewardvideo7();
    static std::string Token_level3_finish();
    static std::string Token_level5_finish();
    // The setting that holds the token of an event name.
    static std::string TokenSettingOf(const std::string& eventName);

    // --- sending ---
    // Hands the three texts unchanged to the SDK manager's attribution bridge.
    static void DirectSendEvent(const std::string& eventName, const std::string& token, const std::string& value);
};

}  // namespace SDK
