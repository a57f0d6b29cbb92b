#pragma once
// The local-notification bridge of the host.
#include <string>
#include <vector>

// placeholder: the host's notification bridge; until it exists a posted notification is only
// recorded (and traced).
class NotificationBridge {
public:
    struct Post {
        std::string language;
        std::string message;
        std::string title;
        int delaySeconds = 0;
    };

    static void PostNotification(const std::string& language, const std::string& message, const std::string& title,
                                 int delaySeconds);
    static std::vector<Post>& Posts();
};
