/*
 * Prepares outside texts for logs and files: Of leaves the shortening to the engine, and
 * IsIdentifier accepts or refuses a text without changing it.
 */
#include "platform/LoggedText.h"

#include "engine/core/Log.h"

std::string LoggedText::Of(const std::string& name, const std::string& text) {
    return engine::Trace::Summary(name, text);
}

bool LoggedText::IsIdentifier(const std::string& text, size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    // Bytes of non-ASCII letters match none of these ranges, so one such letter refuses the whole
    // text.
    for (unsigned char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '.' || c == '_' || c == '-' || c == ':';
        if (!plain) return false;
    }
    return true;
}
