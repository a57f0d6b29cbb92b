#pragma once
// The built-in download configuration text: only resVersion is read (the content address's version).
#include <string>

#include <nlohmann/json.hpp>

class GameConfig {
public:
    std::string gameName;
    std::string version;
    std::string resVersion;
};

// Filled by field name; a field the text lacks stays empty.
inline void from_json(const nlohmann::json& j, GameConfig& config) {
    config.gameName = j.value("gameName", "");
    config.version = j.value("version", "");
    config.resVersion = j.value("resVersion", "");
}
