#include "engine/device/Settings.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

using Value_Settings = std::variant<int32_t, float, std::string>;

struct Store_Settings {
    std::string folder;  // data folder the values were read from
    bool loaded = false;
    std::map<std::string, Value_Settings> values;
    int saveCalls = 0;
};

Store_Settings& RawStore() {
    static Store_Settings s;
    return s;
}

// File form: {"key": {"type": "int" | "float" | "string", "value": ...}}. JSON has no NaN or
// infinities, so those floats are written as the texts "nan", "inf" and "-inf".
nlohmann::json ToJson(const Value_Settings& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return {{"type", "int"}, {"value", *i}};
    if (auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return {{"type", "float"}, {"value", "nan"}};
        if (std::isinf(*f)) return {{"type", "float"}, {"value", *f > 0 ? "inf" : "-inf"}};
        return {{"type", "float"}, {"value", static_cast<double>(*f)}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(value)}};
}

std::optional<Value_Settings> FromJson_Settings(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const auto& type = entry["type"];
    const auto& value = entry["value"];
    if (type == "int" && value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto n = value.get<uint64_t>();
            if (n > uint64_t(std::numeric_limits<int32_t>::max())) return std::nullopt;
            return Value_Settings(static_cast<int32_t>(n));
        }
        auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return Value_Settings(static_cast<int32_t>(n));
    }
    if (type == "float" && value.is_number()) return Value_Settings(value.get<float>());
    if (type == "float" && value.is_string()) {
        if (value == "nan") return Value_Settings(std::numeric_limits<float>::quiet_NaN());
        if (value == "inf") return Value_Settings(std::numeric_limits<float>::infinity());
        if (value == "-inf") return Value_Settings(-std::numeric_limits<float>::infinity());
        return std::nullopt;
    }
    if (type == "string" && value.is_string()) return Value_Settings(value.get<std::string>());
    return std::nullopt;
}

void ReadFile(Store_Settings& s) {
    s.values.clear();
    s.folder = Paths::DataFolder();
    s.loaded = true;
    const std::string path = Settings::FilePath();
    if (!Paths::Exists(path)) return;
    // The damaged file goes aside before the next write replaces it: what it held may still be read.
    const std::string aside = path + ".damaged";
    auto damaged = [&](const std::string& why) {
        s.values.clear();
        const bool kept = Paths::Move(path, aside);
        Log::Error("settings: " + path + " is damaged (" + why + "); " +
                   (kept ? "kept as " + aside : "it could not be kept aside") + ", starting with defaults");
    };
    auto text = Paths::ReadText(path);
    if (!text) return damaged("unreadable");
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return damaged("not a JSON object");
    // One unreadable entry costs only itself: the others load, and the next write drops it.
    std::string skipped;
    for (auto it = json.begin(); it != json.end(); ++it) {
        auto value = FromJson_Settings(it.value());
        if (!value) {
            skipped += (skipped.empty() ? "\"" : ", \"") + it.key() + "\"";
            continue;
        }
        s.values.emplace(it.key(), std::move(*value));
    }
    if (!skipped.empty()) {
        const bool kept = Paths::Copy(path, aside);
        Log::Error("settings: " + path + ": skipped the unreadable entries " + skipped + "; the other " +
                   std::to_string(s.values.size()) + " are kept" +
                   (kept ? ", the whole file as " + aside : ""));
    }
}

// The store of the current data folder; a test that switches folders gets that folder's file.
Store_Settings& S_Settings() {
    auto& s = RawStore();
    if (!s.loaded || s.folder != Paths::DataFolder()) ReadFile(s);
    return s;
}

// The whole store, replacing the file in one step: a crash midway leaves either the old file or the
// new one, never half of one.
void WriteFile(const Store_Settings& s) {
    const std::string path = Settings::FilePath();
    std::string text;
    try {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : s.values) json[key] = ToJson(value);
        // Texts that are not UTF-8 cannot go into JSON as they are; a replacement beats a lost file.
        text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Exception("settings: writing " + path, e);
        return;
    }
    if (!Paths::CreateFolder(s.folder)) {
        Log::Error("settings: cannot create the folder of " + path + ": " + std::strerror(errno));
        return;
    }
    std::string error;
    if (!Paths::Replace(path, text, error)) Log::Error("settings: cannot write " + path + ": " + error);
}

template <typename T>
T Get_Settings(const std::string& key, const T& def) {
    auto& values = S_Settings().values;
    auto it = values.find(key);
    if (it == values.end()) return def;
    auto* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

void Put(const std::string& key, Value_Settings value) {
    auto& s = S_Settings();
    s.values[key] = std::move(value);
    WriteFile(s);
}

}  // namespace

int32_t Settings::GetInt(const std::string& key, int32_t def) {
    return Get_Settings<int32_t>(key, def);
}
float Settings::GetFloat(const std::string& key, float def) {
    return Get_Settings<float>(key, def);
}
std::string Settings::GetString(const std::string& key, const std::string& def) {
    return Get_Settings<std::string>(key, def);
}
bool Settings::HasKey(const std::string& key) {
    return S_Settings().values.count(key) > 0;
}

void Settings::SetInt(const std::string& key, int32_t value) {
    Put(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

void Settings::DeleteKey(const std::string& key) {
    auto& s = S_Settings();
    if (s.values.erase(key) > 0) WriteFile(s);
}

void Settings::DeleteAll() {
    auto& s = S_Settings();
    s.values.clear();
    WriteFile(s);
}

void Settings::Save() {
    ++RawStore().saveCalls;
}
int Settings::SaveCalls() {
    return RawStore().saveCalls;
}

void Settings::Reload() {
    ReadFile(RawStore());
}

void Settings::Reset() {
    RawStore() = Store_Settings{};
}

std::string Settings::FilePath() {
    return Paths::DataFolder() + "/settings.json";
}

}  // namespace engine
