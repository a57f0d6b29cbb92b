/*
 * Turns an event name into its attribution token by reading one program setting per event, and
 * passes name, token and value on to a bridge. The token getters share one lookup and nothing is
 * cached, so a token depends only on the event's name and the current settings. DirectSendEvent
 * takes the token from its caller and does not check that it belongs to the name.
 */
#include "platform/AdjustEventKey.h"

#include "engine/device/ProgramSettings.h"
#include "platform/AdjustSDK.h"

namespace SDK {

// The event name is part of the setting's key: "Interstitial" is looked up as
// "adjust_token_Interstitial", so renaming an event also moves its token to another setting.
std::string AdjustEventKey::TokenSettingOf(const std::string& eventName) { return "adjust_token_" + eventName; }

namespace {
std::string TokenOf(const std::string& eventName) {
    return engine::ProgramSettings::GetString(AdjustEventKey::TokenSettingOf(eventName), "");
}
}  // namespace

std::string AdjustEventKey::LaunchEventToken() { return TokenOf(LaunchEvent); }
std::string AdjustEventKey::LaunchUserToken() { return TokenOf(LaunchUser); }
std::string AdjustEventKey::TutorialsToken() { return TokenOf(Tutorials); }
std::string AdjustEventKey::Login3DaysEventToken() { return TokenOf(Login3DaysEvent); }
std::string AdjustEventKey::RewardVideoToken() { return TokenOf(RewardVideo); }
std::string AdjustEventKey::RewardVideoUserToken() { return TokenOf(RewardVideoUser); }
std::string AdjustEventKey::ShareFBToken() { return TokenOf(ShareFB); }
// This getter's name differs from its event: it reads the token of "Interstitial".
std::string AdjustEventKey::Token_WatchTime() { return TokenOf(Event_Interstitial); }
std::string AdjustEventKey::Token_rewardvideo3() { return TokenOf(Event_rewardvideo3); }
std::string AdjustEventKey::Token_rewardvideo5() { return TokenOf(Event_rewardvideo5); }
std::string AdjustEventKey::Token_rewardvideo7() { return TokenOf(Event_rewardvideo7); }
std::string AdjustEventKey::Token_level3_finish() { return TokenOf(Event_level3_finish); }
std::string AdjustEventKey::Token_level5_finish() { return TokenOf(Event_level5_finish); }

void AdjustEventKey::DirectSendEvent(const std::string& eventName, const std::string& token, const std::string& value) {
    // placeholder: the SDK manager's attribution bridge (MyAdjustSDK) comes with the SDK manager;
    // until then the events reach the base bridge, which sends nothing.
    static AdjustSDK bridge;
    bridge.TraceEvent(eventName, token, value);
}

}  // namespace SDK
