// The sample content's English texts: every text key the code asks for by a literal, and every key
// the sample templates and scenes name, has an English text; no key is written twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "data/Localization.h"
#include "data/SourceScan.h"
#include "engine/device/Device.h"

namespace {

namespace fs = std::filesystem;
using namespace sourcescan;
using Keys = std::map<std::string, std::string>;  // key -> where it was found, for the failure message

void AddLiterals_SampleTexts(const std::string& argument, const std::string& where, Keys& keys) {
    static const std::regex literal("\"([^\"\\\\]*)\"");
    for (std::sregex_iterator it(argument.begin(), argument.end(), literal), end; it != end; ++it)
        keys.emplace((*it)[1].str(), where);
}

// The game's text lookups and which argument holds the key: the localization's own, the small
// wrappers of the pop-up service and the countdown text (a wrapper a source keeps for itself carries
// its file's name: `Text_StoreGoodsCell`), a label's key, and the notice maker's title.
Keys KeysInTheCode() {
    static const std::regex call("\\b(GetText|Text|Localized|Key|Notice)(?:_[A-Za-z]\\w*)?\\s*\\(");
    static const std::regex assigned("\\bWordKey\\s*=\\s*(\"[^\"]*\")");
    Keys keys;
    ForEachGameSource([&](const std::string& where, const std::string& code) {
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            const std::string args = Arguments(code, it->position() + it->length());
            AddLiterals_SampleTexts(Argument(args, (*it)[1] == "Notice" ? 1 : 0), where, keys);
        }
        for (std::sregex_iterator it(code.begin(), code.end(), assigned), end; it != end; ++it)
            AddLiterals_SampleTexts((*it)[1].str(), where, keys);
    });
    for (const std::string& key : Wexlo::Localization::mChapterName) keys.emplace(key, "chapter names");
    return keys;
}

// Every "WordKey" of the sample templates and scenes.
Keys KeysInTheContent() {
    Keys keys;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& where) {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "WordKey" && it->is_string()) keys.emplace(it->get<std::string>(), where);
                walk(*it, where);
            }
        } else if (node.is_array()) {
            for (const auto& child : node) walk(child, where);
        }
    };
    const fs::path content = fs::path(LONGSHOT_SOURCE_DIR) / "content";
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        const auto tree = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        walk(tree, fs::relative(entry.path(), content).string());
    }
    return keys;
}

class SampleTexts : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::Device::SetSystemLanguage("English");
    }
    // Resolved through the game's own reader of the built English text.
    static bool HasText(const std::string& key) {
        if (key == Wexlo::Localization::defaultKey) return true;  // the key of an empty text by design
        return Wexlo::Localization::GetText(key) != "Error Occurred (" + key + ")";
    }
};

TEST_F(SampleTexts, EveryKeyTheCodeAndTheContentNameHasAnEnglishText) {
    ASSERT_EQ(Wexlo::Localization::Instance().LoadError(), "");
    const auto inCode = KeysInTheCode();
    const auto inContent = KeysInTheContent();
    // The scans find what they look for: a known key of each.
    ASSERT_TRUE(inCode.count("warn070") && inCode.count("mp5") && inCode.count("warn022"));
    ASSERT_TRUE(inContent.count("default"));

    for (const auto* keys : {&inCode, &inContent})
        for (const auto& [key, where] : *keys) EXPECT_TRUE(HasText(key)) << "no English text for \"" << key << "\" (" << where << ")";
}

// A key written twice keeps only one of its texts, silently: each stands once.
TEST(SampleTextFile, EveryKeyStandsOnce) {
    const fs::path file = fs::path(LONGSHOT_SOURCE_DIR) / "content" / "Localization" / "content_en.txt";
    std::map<std::string, int> lineOf;
    std::istringstream text(ReadFile(file));
    std::string line;
    for (int n = 1; std::getline(text, line); ++n) {
        const size_t eq = line.find('=');
        if (line.rfind("//", 0) == 0 || eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const auto [it, added] = lineOf.emplace(key, n);
        EXPECT_TRUE(added) << key << " on lines " << it->second << " and " << n;
    }
    EXPECT_GT(lineOf.size(), 100u);
}

}  // namespace
