/*
 * Builds a request first due one retry interval after `now`: at 5 with a retryTime of 10,
 * timeResend becomes 15.
 */
#include "platform/TopicInfo.h"

TopicInfo::TopicInfo(std::string topicId, std::string data, std::function<void(const std::string&)> cb,
                     float retryTime, bool needConnect, float now)
    : TopicID(std::move(topicId)),
      Data(std::move(data)),
      CB(std::move(cb)),
      NeedConnect(needConnect),
      timeRetry(retryTime) {
    SetTime(now);
}
