#pragma once
// The data folder and package paths, MD5 texts, colours from hexadecimal texts and small JSON maps.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Types.h"

class Util {
public:
    // --- folders ---
    // The game's own folder inside the persistent data folder, ending in "/".
    static std::string DataPath();
    static std::string AppContentPath();
    static std::string AppContentResourcesPath();

    // --- checksums (lower-case hexadecimal, 32 characters) ---
    static std::string MD5(const std::string& strIn);
    // None when the file cannot be read; `error` then gets "md5file() fail, error:" and the cause.
    static std::optional<std::string> md5file(const std::string& file, std::string* error = nullptr);

    // --- texts to values (malformed text is a caller error and throws) ---
    // "#RRGGBB" or "0xRRGGBB" (or bare) -> an opaque colour.
    static engine::Color Parse(const std::string& hexstring);
    // {"3":5,"7":1} -> 3 -> 5, 7 -> 1: consecutive value tokens paired, names included.
    static nlohmann::ordered_map<int32_t, int32_t> ParseJsonData(const std::string& data);
    // Each key of the JSON object -> its value.
    static std::map<std::string, nlohmann::json> ParseJsonDataToHashTable(const std::string& data);
};
