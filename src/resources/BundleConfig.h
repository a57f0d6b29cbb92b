#pragma once
// One element of the bundle list "files.txt": a bundle, its checksum and size, the asset and scene
// paths it holds and the bundles it needs.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class BundleConfig {
public:
    void AddPath(const std::string& name) { paths.push_back(name); }
    void AddScenePath(const std::string& name) { scenePaths.push_back(name); }
    // Complete when it has a name, a checksum and a size above 0.
    bool isValid() const;

    std::string name;
    std::string md5;
    int32_t size = 0;  // bytes
    std::vector<std::string> paths;
    std::vector<std::string> scenePaths;
    std::vector<std::string> allDeps;     // every bundle it needs
    std::vector<std::string> directDeps;  // the bundles it needs directly
};

// "files.txt" elements; missing lists read as empty.
void from_json(const nlohmann::json& j, BundleConfig& c);
