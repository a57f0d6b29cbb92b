/*
 * Looks up program settings by key across three layers held in one shared state: overrides set at
 * run time, environment variables, and values parsed from a JSON file. The typed getters go
 * through a single lookup that returns the first layer's JSON value, then convert it or fall back
 * to the caller's default. The file is read lazily by the first lookup or override unless an
 * explicit load came earlier. The environment is asked again at each lookup that finds no
 * override.
 */
#include "engine/device/ProgramSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

struct ProgramState {
    bool loaded = false;
    nlohmann::json file = nlohmann::json::object();       // values from the settings file
    nlohmann::json overrides = nlohmann::json::object();  // values set by tests
};

ProgramState& S_ProgramSettings() {
    static ProgramState s;
    return s;
}

void EnsureLoaded() {
    auto& s = S_ProgramSettings();
    if (s.loaded) return;
    // Set even when there is no file, so the disk is checked once and a settings file that appears
    // later goes unnoticed until Reset or an explicit Load.
    s.loaded = true;
    // A program without a settings file is normal; only an explicit Load reports a missing one.
    const std::string path = Paths::PackageFolder() + "/settings.json";
    if (Paths::IsFile(path)) ProgramSettings::Load(path);
}

// The first layer holding the key wins even if its value does not fit the getter: a variable set
// to "abc" hides a file value of 5, and GetInt gives the default. A null in the file counts as
// present.
std::optional<nlohmann::json> Find_ProgramSettings(const std::string& key) {
    EnsureLoaded();
    auto& s = S_ProgramSettings();
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return *it;
    if (const char* env = std::getenv(ProgramSettings::EnvironmentName(key).c_str()))
        return nlohmann::json(env);
    if (auto it = s.file.find(key); it != s.file.end()) return *it;
    return std::nullopt;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void ProgramSettings::Reset() {
    S_ProgramSettings() = ProgramState{};
}

bool ProgramSettings::Load(const std::string& path) {
    auto& s = S_ProgramSettings();
    s.loaded = true;
    // Emptied before reading, so a failed load leaves no values of an earlier file behind.
    s.file = nlohmann::json::object();
    auto text = Paths::ReadText(path);
    if (!text) {
        Log::Error("program settings: cannot read " + path);
        return false;
    }
    // With exceptions off, a syntax error comes back as a discarded value.
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // The parser's message could quote the file, secrets included: name the file only.
        Log::Error("program settings: " + path + " is not a JSON object");
        return false;
    }
    s.file = std::move(parsed);
    return true;
}

bool ProgramSettings::Has(const std::string& key) {
    return Find_ProgramSettings(key).has_value();
}

std::string ProgramSettings::GetString(const std::string& key, const std::string& def) {
    auto value = Find_ProgramSettings(key);
    if (!value) return def;
    if (value->is_string()) return value->get<std::string>();
    return value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int ProgramSettings::GetInt(const std::string& key, int def) {
    auto value = Find_ProgramSettings(key);
    if (!value) return def;
    // Tested first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (value->is_number_unsigned()) {
        auto n = value->get<uint64_t>();
        return n <= uint64_t(std::numeric_limits<int>::max()) ? static_cast<int>(n) : def;
    }
    if (value->is_number_integer()) {
        auto n = value->get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return def;
        return static_cast<int>(n);
    }
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        int n = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be the number: "12px" stops at "p", and "2147483648" overflows, so
        // both give the default.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return n;
    }
    return def;
}

bool ProgramSettings::GetBool(const std::string& key, bool def) {
    auto value = Find_ProgramSettings(key);
    if (!value) return def;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    if (value->is_string()) {
        const std::string text = Lower(value->get<std::string>());
        if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
        if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    }
    return def;
}

void ProgramSettings::Set(const std::string& key, const nlohmann::json& value) {
    EnsureLoaded();
    if (value.is_null())
        S_ProgramSettings().overrides.erase(key);
    else
        S_ProgramSettings().overrides[key] = value;
}

std::string ProgramSettings::EnvironmentName(const std::string& key) {
    std::string name = "LONGSHOT_";
    // Different keys can share a variable: "db.key" and "db_key" both give LONGSHOT_DB_KEY.
    for (unsigned char c : key) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

}  // namespace engine
