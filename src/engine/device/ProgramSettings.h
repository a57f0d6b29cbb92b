#pragma once
// The program's own settings: a JSON object in "<package folder>/settings.json", each key overridable
// by the environment variable "LONGSHOT_" + the key upper-cased ("db_key" -> LONGSHOT_DB_KEY).
// Some values are secrets (the database key): values are never logged, only key names.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class ProgramSettings {
public:
    // --- loading ---
    // Replaces the file values; false (and no values) when the file is missing or not a JSON object.
    // Without a call, the package folder's file is read on first use.
    static bool Load(const std::string& path);

    // --- reading: a value set by a test, then the environment, then the file, then the default ---
    static bool Has(const std::string& key);
    // Texts as they stand; other JSON values as their JSON text.
    static std::string GetString(const std::string& key, const std::string& def = "");
    // A JSON integer or a text holding one, within 32 bits; anything else gives the default.
    static int GetInt(const std::string& key, int def = 0);
    // JSON true/false, a number (not 0 is true), or the texts true/false, 1/0, yes/no, on/off.
    static bool GetBool(const std::string& key, bool def = false);

    // --- tests ---
    static void Set(const std::string& key, const nlohmann::json& value);  // outlives a Load; null drops it

    // The environment variable that overrides `key`.
    static std::string EnvironmentName(const std::string& key);

    static void Reset();  // tests: no test values, the file read again at the next look-up
};

}  // namespace engine
