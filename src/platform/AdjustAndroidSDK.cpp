#include "platform/AdjustAndroidSDK.h"

#include "engine/core/Log.h"

void AdjustAndroidSDK::TraceEvent(const std::string& eventName, const std::string& /*token*/,
                                  const std::string& /*value*/) {
    // placeholder: the host call "TraceEvent" on the activity comes with the host stand-in's calls by name.
    engine::Trace::Line("host", "attribution " + eventName);
}

void AdjustAndroidSDK::OnEvent(const std::string& /*token*/) {
    // placeholder: the host call "OnEvent" on the activity comes with the host stand-in's calls by name.
}
