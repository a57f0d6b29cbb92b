#pragma once
// The device key/value store: 32-bit integers, floats and texts under text keys, kept in
// "<data folder>/settings.json". Callers expect "saved at once", so every change reaches the file
// (written whole to a temporary file, then renamed over it) before it returns.
#include <cstdint>
#include <string>

namespace engine {

class Settings {
public:
    // --- reading: a missing key, or one holding another type, gives the default ---
    static int32_t GetInt(const std::string& key, int32_t def = 0);
    static float GetFloat(const std::string& key, float def = 0);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static bool HasKey(const std::string& key);

    // --- writing: each call rewrites the file ---
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Nothing left to save; only counted, so tests can see the game asked.
    static void Save();
    static int SaveCalls();

    // --- storage ---
    // Drops what is in memory and reads the file again (a restart, for tests). A damaged file gives
    // an empty store, is reported once, and is replaced by the next write; an entry that is no
    // value of a known type is skipped and reported, the others are kept.
    static void Reload();
    static void Reset();  // tests: forgets what is in memory (unsaved values too); read again when used
    static std::string FilePath();  // "<data folder>/settings.json"
};

}  // namespace engine
