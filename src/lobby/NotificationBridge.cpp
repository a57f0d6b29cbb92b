/*
 * Appends every post to one static list, built on first use and handed out by reference, so
 * whoever calls Posts reads and can change the same record.
 */
#include "lobby/NotificationBridge.h"

#include "engine/core/Log.h"

void NotificationBridge::PostNotification(const std::string& language, const std::string& message,
                                          const std::string& title, int delaySeconds) {
    Posts().push_back({language, message, title, delaySeconds});
    engine::Trace::Line("host", "notification in " + std::to_string(delaySeconds) + " s: " + title);
}

std::vector<NotificationBridge::Post>& NotificationBridge::Posts() {
    static std::vector<Post> posts;
    return posts;
}
