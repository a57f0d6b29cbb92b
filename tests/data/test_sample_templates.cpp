// The sample content's screens and scenes: every page, pop-up and scene the code opens by a literal
// name has its template or scene under content/, and every screen template carries a known class.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Constant.h"
#include "data/SourceScan.h"
#include "engine/core/ComponentRegistry.h"

namespace {

namespace fs = std::filesystem;
using namespace sourcescan;
using Names = std::map<std::string, std::string>;  // name -> where it was found, for the failure message

void AddLiterals_SampleTemplates(const std::string& text, const std::regex& literal, const std::string& where,
                                 Names& names) {
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        names.emplace((*it)[1].str(), where);
}

struct Opened {
    Names pages, popUps, scenes;
};

// What the game opens by a literal: pages (GoPage, BackToPage and the page a lobby scene change
// returns to), pop-ups (PopPage) and scenes (GoScene, scene loads and the page manager's own scenes).
Opened OpenedByTheCode() {
    static const std::regex call("\\b(GoPage|BackToPage|PopPage|GoScene|LoadScene|LoadSceneAsync)\\s*\\(");
    static const std::regex literal("\"([^\"\\\\]*)\"");
    static const std::regex pageOption("std::string\\(\\s*\"([^\"\\\\]*)\"\\s*\\)");
    static const std::regex sceneConstant("\\bk\\w*Scene\\s*=\\s*\"([^\"\\\\]*)\"");
    Opened opened;
    ForEachGameSource([&](const std::string& where, const std::string& code) {
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            const std::string name = (*it)[1];
            const std::string args = Arguments(code, it->position() + it->length());
            const std::string first = Argument(args, 0);
            if (name == "PopPage") {
                AddLiterals_SampleTemplates(first, literal, where, opened.popUps);
            } else if (name == "GoPage" || name == "BackToPage") {
                AddLiterals_SampleTemplates(first, literal, where, opened.pages);
            } else {
                AddLiterals_SampleTemplates(first, literal, where, opened.scenes);
                if (name == "GoScene")
                    AddLiterals_SampleTemplates(Argument(args, 1), pageOption, where, opened.pages);
            }
        }
        AddLiterals_SampleTemplates(code, sceneConstant, where, opened.scenes);
    });
    return opened;
}

const fs::path& Content() {
    static const fs::path content = fs::path(LONGSHOT_SOURCE_DIR) / "content";
    return content;
}

bool HasFile(const std::string& pathWithoutExtension) {
    return fs::is_regular_file(Content() / (pathWithoutExtension + ".json"));
}

TEST(SampleTemplates, EveryPagePopUpAndSceneTheCodeOpensExists) {
    const Opened opened = OpenedByTheCode();
    // The scans find what they look for: a known name of each kind, and a page a scene change returns to.
    ASSERT_TRUE(opened.pages.count("WeaponDisplayPage") && opened.pages.count("CoopPage"));
    ASSERT_TRUE(opened.popUps.count("StoreGetWeaponPopPage"));
    ASSERT_TRUE(opened.scenes.count("UIScene") && opened.scenes.count("Boot") &&
                opened.scenes.count("Loading"));

    for (const auto& [name, where] : opened.pages)
        EXPECT_TRUE(HasFile(Constant::UIPagesPath + name))
            << "no page template for \"" << name << "\" (" << where << ")";
    for (const auto& [name, where] : opened.popUps)
        EXPECT_TRUE(HasFile(Constant::UIPopPagesPath + name))
            << "no pop-up template for \"" << name << "\" (" << where << ")";
    for (const auto& [name, where] : opened.scenes)
        EXPECT_TRUE(HasFile("scenes/" + name)) << "no scene \"" << name << "\" (" << where << ")";
}

// A screen template whose root names no registered class would open as nothing.
TEST(SampleTemplates, EveryScreenTemplateCarriesARegisteredClass) {
    for (const std::string& folder : {Constant::UIPagesPath, Constant::UIPopPagesPath}) {
        int seen = 0;
        for (const auto& entry : fs::directory_iterator(Content() / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++seen;
            const auto tree = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
            ASSERT_FALSE(tree.is_discarded()) << entry.path();
            bool known = false;
            for (const auto& component : tree.value("components", nlohmann::json::array())) {
                const std::string type = component.value("type", "");
                if (type != "RectTransform" && type != "CanvasGroup" && engine::ComponentRegistry::Has(type))
                    known = true;
            }
            EXPECT_TRUE(known) << folder << entry.path().filename().string()
                               << " carries no registered screen class";
        }
        EXPECT_GT(seen, 0) << folder;
    }
}

}  // namespace
