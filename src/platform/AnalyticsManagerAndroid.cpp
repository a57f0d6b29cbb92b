/*
 * Forwards analytics reports to the Android host, calling the plug-in's methods by name. Init sets
 * the call target and has to run before any report, because m_Jo is empty until then. Each
 * override packs its arguments into a list and goes through one helper, which turns a host error
 * into a log line.
 */
#include "platform/AnalyticsManagerAndroid.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace SDK {
namespace {

using engine::Host;

// A report that fails in the plug-in is lost, never the flow that made it.
void Call_AnalyticsManagerAndroid(const std::string& instance, const std::string& method,
                                  const std::vector<Host::Value>& args = {}) {
    try {
        Host::CallVoid(instance, method, args);
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", "analytics plug-in " + method + " dropped: " + e.what());
    }
}

}  // namespace

void AnalyticsManagerAndroid::Init() {
    // The host keeps one plug-in instance, reached through its class.
    m_Jc = PluginClass;
    // The target is the class name itself, not a separate object handle; the reports pass m_Jo, so
    // it is set before the first call.
    m_Jo = m_Jc;
    Call_AnalyticsManagerAndroid(m_Jo, "Init");
}

void AnalyticsManagerAndroid::OnUserSign(int day, int totalDay, int constDay) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnUserSign", {int32_t(day), int32_t(totalDay), int32_t(constDay)});
}

void AnalyticsManagerAndroid::OnLogin(int totalDay, int constDay) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnLogin", {int32_t(totalDay), int32_t(constDay)});
}

// The plug-in knows this report as "OnInterstitialWatched". The host looks the method up by that
// text, so renaming the C++ method must leave the string alone.
void AnalyticsManagerAndroid::OnInterstitialPlay(int count, int levelId) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnInterstitialWatched", {int32_t(count), int32_t(levelId)});
}

void AnalyticsManagerAndroid::OnRewardVideoRewarded(int count, int levelId, const std::string& place) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnRewardVideoWatched", {int32_t(count), int32_t(levelId), place});
}

void AnalyticsManagerAndroid::OnEvent(const std::string& eventName, const std::string& param) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnEvent", {eventName, param});
}

void AnalyticsManagerAndroid::OnEventValue(const std::string& eventName, const std::string& value) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnEventValue", {eventName, value});
}

void AnalyticsManagerAndroid::OnStageSuc(int type, int id, const std::string& reward) {
    Call_AnalyticsManagerAndroid(m_Jo, "OnStageSuc", {int32_t(type), int32_t(id), reward});
}

}  // namespace SDK
