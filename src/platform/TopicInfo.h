#pragma once
// One pending request of the broker client: its full topic, payload and reply callback.
#include <functional>
#include <string>

class TopicInfo {
public:
    TopicInfo(std::string topicId, std::string data, std::function<void(const std::string&)> cb, float retryTime,
              bool needConnect, float now);

    // The request is due again `timeRetry` after `t`.
    void SetTime(float t) { timeResend = t + timeRetry; }

    std::string TopicID;  // service name "/" method "/" message number
    std::string Data;     // the payload, a JSON text
    std::function<void(const std::string&)> CB;  // called once with the reply; may be none
    bool IsSend = false;
    bool NeedConnect = false;  // kept, never read
    float timeResend = 0;      // real seconds since start when it is due again
    float timeRetry = 0;       // seconds between sends
    int sends = 0;             // publishes so far, resends included
};
