/*
 * Reads a bundle description from JSON and tells whether it is usable. Parsing fills gaps with
 * empty text, 0 or empty lists, so an incomplete element shows up only when isValid is called.
 */
#include "resources/BundleConfig.h"

#include "core/Assert.h"
#include "engine/core/JsonInteger.h"

bool BundleConfig::isValid() const {
    try {
        Assert::Be(!name.empty(), "name can't be empty");
        Assert::Be(!md5.empty(), "md5 can't be empty");
        Assert::Be(size > 0, "size can't be zero");
        return true;
    } catch (const AssertException&) {
        return false;
    }
}

void from_json(const nlohmann::json& j, BundleConfig& c) {
    auto texts = [&j](const char* key) {
        std::vector<std::string> out;
        // An element that is not a string makes get throw; a value that is not an array gives an
        // empty list.
        if (auto it = j.find(key); it != j.end() && it->is_array())
            for (auto& v : *it) out.push_back(v.get<std::string>());
        return out;
    };
    c.name = j.value("name", std::string());
    c.md5 = j.value("md5", std::string());
    c.size = engine::IntegerOr<int32_t>(j, "size", 0);
    c.paths = texts("paths");
    c.scenePaths = texts("scenePaths");
    c.allDeps = texts("allDeps");
    c.directDeps = texts("directDeps");
}
