#include "platform/LoggedText.h"

std::string LoggedText::Of(const std::string& name, const std::string& text) {
    std::string prefix = text.substr(0, kPrefix);
    for (char& c : prefix)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return name + " (" + std::to_string(text.size()) + " bytes): " + prefix + (text.size() > kPrefix ? "..." : "");
}
