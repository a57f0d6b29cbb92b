#pragma once
// A blocking GET for tools that can wait; the game itself uses NetWorkHttp.
#include <string>

namespace SDK {

class HttpUtil {
public:
    // The whole body of an http or https address, whatever the status; throws
    // std::runtime_error with the transport's text when no answer comes.
    static std::string Get(const std::string& url);
};

}  // namespace SDK
