#pragma once
// One listener of the broker client on a topic; its callback answers true to stop listening.
#include <functional>
#include <string>

class SubTopicInfo {
public:
    std::string TopicID;
    std::function<bool(const std::string&)> CB;
    bool NeedRemove = false;  // the last answer of CB
};
