// Every page and pop-up template of the content, opened by itself on a booted game (a chapter-1
// player, then a chapter-2 player on a device that has the chapter), must pass the reach check once
// its entry is done, show no text a player should never see, and let no touchable control take
// part of another's area. Templates that cannot be looked at alone say why in the table; a template
// the table does not know fails, so a new one joins it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/ScreenReachCheck.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PopPageBase.h"

namespace {

namespace fs = std::filesystem;
using navtest::NavigationTest;

enum class Look {
    Checked,  // opened alone, checked
    Shell,    // no control of its own by design: nothing to reach
    Covered,  // opens something over itself on purpose; that is checked in its place
    Owned,    // opened only by its owner, with what only the owner has (a battle, a row, a scene)
};

struct Template {
    std::string path;  // "Pages/Name" or "PopPages/Name"
    Look look = Look::Checked;
    MaybeOptions options;
    std::string note;  // for Covered: the path the front screen ends with; else why
};

// Every template of the content, with how it is looked at.
std::vector<Template> Table() {
    const Look C = Look::Checked, S = Look::Shell, V = Look::Covered, O = Look::Owned;
    return {
        {"PopPages/AchievementPopPage", C},
        {"PopPages/AchievementsPopPage", C},
        {"PopPages/ActivityAwardShowPage", O, std::nullopt, "shows the award row of the day its sign-in claims"},
        {"PopPages/AuthorityIosCNPopPage", C},
        {"PopPages/AuthorityPopPage", C},
        {"PopPages/BagBuyPopPage", C},
        {"PopPages/BuyDaillyPopPage", C},
        {"PopPages/CDKExchangePopPage", C},
        {"PopPages/ComponentExchangePopPage", C},
        {"PopPages/DailyLoginGetPop", C},
        {"PopPages/EquipPopPage", C},
        {"PopPages/EquipPropPopPage", C},
        {"PopPages/EquipmentUpgradePage", C},
        {"PopPages/EvaluatePopPage", C},
        {"PopPages/ExchangeWeaponSuccPopPage", C},
        {"PopPages/FreeContinuePage", C},
        {"PopPages/GoldPigPopPage", C},
        {"PopPages/GuideWomanPopPage", C},
        {"PopPages/LoseWeaponSystemPage", O, std::nullopt, "offers the weapon record its lose page or discount holds"},
        {"PopPages/MissionPage", C},
        {"PopPages/MonetaryFundDefinePopPage", C},
        {"PopPages/NationalDaySign7PopPage", C},
        {"PopPages/NewAchievementsPopPage", C},
        {"PopPages/OneTimeDiscount", C},
        {"PopPages/PackageMonetaryFundPopPage", C},
        {"PopPages/PackagePopPage", C},
        {"PopPages/PartInfoPage", C},
        {"PopPages/PausePage", C},
        {"PopPages/PopTiliPage", C},
        {"PopPages/PowerNotEnoughPopPage", C},
        {"PopPages/PrivacyPolicyPopPage", C},
        {"PopPages/ReplacePage", C},
        {"PopPages/RestartBag", C},
        {"PopPages/SellPropPopPage", C},
        {"PopPages/SettingPage", C},
        {"PopPages/Sign7PopPage", C},
        {"PopPages/SignPage", C},
        {"PopPages/StoreAideDetailPopPage", C},
        {"PopPages/StoreGetAidePopPage", C},
        {"PopPages/StoreGetAwardPopPage", C},
        {"PopPages/StoreGetBoxPopPage", C},
        {"PopPages/StoreGetGiftPackPopPage", C},
        {"PopPages/StoreGetWeaponPopPage", C},
        {"PopPages/StoreGiftDetailPopPage", C},
        {"PopPages/StorePage", C},
        {"PopPages/StorePageLS", C},
        {"PopPages/StorePopupLackMoney", C},
        {"PopPages/StoreWeaponDetailPopPage", C},
        {"PopPages/StoreWeaponPreViewPopPage", C},
        {"PopPages/SynchronousDataPopPage", C},
        {"PopPages/TextPopPage", C},
        {"PopPages/TopupGiftPopPage", S, std::nullopt, "the gift list its widget fills; alone it shows nothing"},
        {"PopPages/VideoRandomPopPage", C},
        {"PopPages/WeaponBuySuc", C, Options{std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1002))}},
        {"PopPages/WeaponDescountPopPage", C},
        {"PopPages/WeaponLevelUpGuidePopPage", C},
        {"PopPages/WeaponRecommend", O, std::nullopt, "laid inside the objectives page of a holiday stage"},
        {"PopPages/deletevideo", C},
        {"Pages/AboutPage", S, std::nullopt, "a page of text only"},
        {"Pages/ContractLobbyPage", C},
        {"Pages/CoopPage", C},
        {"Pages/CooperationModePage", C},
        {"Pages/DetailInfoPage", C},
        {"Pages/DisCountWeaponPopPage", C},
        {"Pages/EnterBlackList", C},
        {"Pages/EnterPage", O, std::nullopt, "the first page of a start; later it goes on to the main page"},
        {"Pages/FriendPage", C},
        {"Pages/GameMainPage", C},
        {"Pages/HousePage", S, std::nullopt, "a co-op room with no screen in this game"},
        {"Pages/LoadingPage", O, std::nullopt, "loads the scene it is given"},
        {"Pages/LoginLoadingPage", S, std::nullopt, "a progress bar only"},
        {"Pages/LoginPage", C},
        {"Pages/LosePage", C},  // opened alone its mode has no restart, so no free continue covers it
        {"Pages/MainRolePage", C},
        {"Pages/MissionPage", C},
        {"Pages/NationalDayActivitiesPage", V, std::nullopt, "PopUI/NationalDaySign7PopPage"},
        {"Pages/PlayerInfoPage", C},
        {"Pages/PropPage", C},
        {"Pages/SelectWeaponPage", C},
        {"Pages/StartPage", C},
        {"Pages/StorePageLS", C},
        {"Pages/SurvivalModePage", V, std::nullopt, "TutorialUI/SubTutorialBlackListMode(Clone)"},
        {"Pages/TaskShowPage", C},
        {"Pages/TeamAddPage", S, std::nullopt, "a co-op invitation with no screen in this game"},
        {"Pages/TeamPage", C},
        {"Pages/WeaponDisplayPage", C},
        {"Pages/WeaponInfoPage", C},
        {"Pages/WeaponReplace", C},
        {"Pages/WeaponSystemPage", C},
        {"Pages/Weaponpartinfopage", C, Options{std::any(1001), std::any()}},
        {"Pages/WinResultPage", C},
        {"Pages/mianpage", S, std::nullopt, "an empty page"},
        {"Pages/winPage", C},
    };
}

std::vector<std::string> ContentTemplates() {
    std::vector<std::string> out;
    const std::string ui = std::string(LONGSHOT_SOURCE_DIR) + "/content/ABPath/Prefabs/UI/";
    for (const char* folder : {"Pages", "PopPages"})
        for (const auto& e : fs::directory_iterator(ui + folder))
            if (e.path().extension() == ".json") out.push_back(std::string(folder) + "/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The keys of the English texts: a shown text that is one was never looked up.
const std::set<std::string>& TextKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> k;
        std::ifstream in(std::string(LONGSHOT_SOURCE_DIR) + "/content/Localization/content_en.txt");
        for (std::string line; std::getline(in, line);)
            if (auto eq = line.find('='); eq != std::string::npos && line.rfind("//", 0) != 0) k.insert(line.substr(0, eq));
        return k;
    }();
    return keys;
}

bool Within(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (const engine::SceneObject* p = o; p;) {
        if (p == root) return true;
        engine::Transform* up = p->transform().parent();
        p = up ? up->gameObject() : nullptr;
    }
    return false;
}

// What a player sees that no player should: failed look-ups, raw keys, unfilled "{0}".
std::vector<std::string> BadTexts(engine::SceneObject* screen) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::vector<std::string> bad;
    for (auto* t : screen->GetComponentsInChildren<engine::Text>()) {
        if (!t->isActiveAndEnabled()) continue;
        const std::string& s = t->text();
        const bool word = std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
        if (s.find("Error Occurred") != std::string::npos || std::regex_search(s, placeholder) || (word && TextKeys().count(s)))
            bad.push_back(t->gameObject()->FullPath() + " shows \"" + s + "\"");
    }
    return bad;
}

// Two touchable controls whose areas overlap where neither holds the other: one takes part of the
// other's touches.
std::vector<std::string> Overlaps(engine::SceneObject* screen) {
    std::vector<std::string> found;
    const auto controls = engine::EventSystem::Controls(screen);
    auto area = [](const engine::EventSystem::Control& c) -> std::optional<engine::Rect> {
        auto shown = engine::EventSystem::VisibleArea(c.object.get());
        if (!shown) return std::nullopt;
        const engine::Rect r = c.object->GetComponent<engine::RectTransform>()->ScreenRect();
        const float x0 = std::max(r.xMin(), shown->xMin()), y0 = std::max(r.yMin(), shown->yMin());
        const float x1 = std::min(r.xMax(), shown->xMax()), y1 = std::min(r.yMax(), shown->yMax());
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const auto* a = controls[i].object.get();
            const auto* b = controls[j].object.get();
            if (!a || !b || Within(a, b) || Within(b, a)) continue;
            const auto ra = area(controls[i]), rb = area(controls[j]);
            if (!ra || !rb) continue;
            const float w = std::min(ra->xMax(), rb->xMax()) - std::max(ra->xMin(), rb->xMin());
            const float h = std::min(ra->yMax(), rb->yMax()) - std::max(ra->yMin(), rb->yMin());
            if (w > 0.5f && h > 0.5f)
                found.push_back(a->FullPath() + " and " + b->FullPath() + " overlap " + std::to_string(std::lround(w)) +
                                "x" + std::to_string(std::lround(h)));
        }
    return found;
}

class TemplateReachTest : public NavigationTest {
protected:
    // Opens each template by itself and looks at it.
    void LookAtEveryTemplate() {
        ScreenReachCheck::Enable();
        engine::Engine::RunFrames(30);
        std::map<std::string, Template> table;
        for (auto& t : Table()) table[t.path] = t;
        const std::vector<std::string> templates = ContentTemplates();
        for (const auto& path : templates) {
            SCOPED_TRACE(path);
            auto it = table.find(path);
            if (it == table.end()) {
                ADD_FAILURE() << path << " is not in the table: open it alone and say how it is looked at";
                continue;
            }
            const Template& t = it->second;
            if (t.look != Look::Owned) LookAt(t);
            Clear();
        }
        for (const auto& [path, t] : table)
            EXPECT_TRUE(std::count(templates.begin(), templates.end(), path)) << path << " is gone";
    }

    void LookAt(const Template& t) {
        const bool pop = t.path.rfind("PopPages/", 0) == 0;
        const std::string name = t.path.substr(t.path.find('/') + 1);
        const size_t mark = engine::Trace::Captured().size();
        engine::Ref<engine::SceneObject> screen;
        if (pop) {
            if (PopPageBase* p = Pages().PopPage(name, t.options)) screen = p->gameObject();
        } else if (Pages().GetCurPageName() == name) {
            // The booted game's own page is on top already: checked where it stands.
            screen = Pages().CurActivePage()->gameObject();
            std::string why;
            EXPECT_TRUE(engine::EventSystem::Reach(screen.get(), why)) << why;
            EXPECT_EQ(BadTexts(screen.get()), std::vector<std::string>{});
            EXPECT_EQ(Overlaps(screen.get()), std::vector<std::string>{});
            return;
        } else {
            Pages().GoPage(name, t.options);
            if (PageBase* p = Pages().CurActivePage()) screen = p->gameObject();
        }
        // The path of the screen the check is to look at.
        const std::string front = t.look == Look::Covered ? t.note : screen ? screen->FullPath() : name;
        auto checked = [&] {
            const auto& lines = engine::Trace::Captured();
            for (size_t i = mark; i < lines.size(); ++i)
                if (lines[i].find(" reach    ") != std::string::npos && lines[i].find(front + ": ") != std::string::npos)
                    return true;
            return false;
        };
        if (t.look == Look::Shell) {
            engine::Engine::RunFrames(60);
            ASSERT_TRUE(screen) << "did not open";
            EXPECT_TRUE(engine::EventSystem::Controls(screen.get()).empty()) << "a shell with controls: check it";
            EXPECT_EQ(BadTexts(screen.get()), std::vector<std::string>{});
            return;
        }
        if (!engine::Engine::RunUntil(checked, 600) && !pop && screen && Pages().HasPopPage()) {
            // A page that opens its offers over itself (the chapter-2 win page): the offers are
            // checked as they come on top; then the page is looked at without them.
            const auto& lines = engine::Trace::Captured();
            for (size_t i = mark; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].find(" fails: "), std::string::npos) << lines[i];
            ClearPopUps();
            engine::Engine::RunFrames(30);
            std::string why;
            EXPECT_TRUE(engine::EventSystem::Reach(screen.get(), why)) << why;
            EXPECT_EQ(BadTexts(screen.get()), std::vector<std::string>{});
            EXPECT_EQ(Overlaps(screen.get()), std::vector<std::string>{});
            return;
        }
        if (!checked()) {
            std::string seen;
            const auto& lines = engine::Trace::Captured();
            for (size_t i = mark; i < lines.size(); ++i)
                if (lines[i].find(" reach    ") != std::string::npos || lines[i].find(" popup    ") != std::string::npos)
                    seen += "\n  " + lines[i].substr(0, 200);
            FAIL() << "the reach check never ran on " << front << "; seen:" << seen;
        }
        const auto& lines = engine::Trace::Captured();
        for (size_t i = mark; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find(" fails: "), std::string::npos) << lines[i];
        if (t.look == Look::Covered || !screen) return;
        EXPECT_EQ(BadTexts(screen.get()), std::vector<std::string>{});
        EXPECT_EQ(Overlaps(screen.get()), std::vector<std::string>{});
    }

    // Back to the main page with no pop-up, whatever the template left.
    void Clear() {
        ClearPopUps();
        if (engine::SceneObject* tutorials = Pages().TuorialUIRoot())
            for (auto* child : tutorials->transform().children()) engine::SceneObject::Destroy(child);
        // A pause or objectives page taken away unclosed leaves the time stopped.
        engine::Time::setTimeScale(1);
        if (Pages().GetCurPageName() != "GameMainPage") Pages().BackToPage("GameMainPage", std::nullopt);
        engine::Engine::RunFrames(40);
    }
    void ClearPopUps() {
        for (int guard = 0; guard < 20 && Pages().HasPopPage(); ++guard) {
            PopPageBase* top = Pages().GetTopStackPopPage();
            if (!top) break;
            Pages().PopPopPage(top);
            engine::SceneObject::Destroy(top->gameObject());
        }
        if (engine::SceneObject* popUI = Pages().popUI())
            for (auto* child : popUI->transform().children()) engine::SceneObject::Destroy(child);
    }
};

TEST_F(TemplateReachTest, EveryTemplateAloneForAChapterOnePlayer) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    BootToMainPage();
    LookAtEveryTemplate();
}

// The pause page's settings panel is the settings page itself: what it offers a finger reaches, and
// a change there is kept as the lobby's would be.
TEST_F(TemplateReachTest, ThePauseSettingsPanelHoldsTheSettings) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    BootToMainPage();
    PopPageBase* pause = Pages().PopPage("PausePage", std::nullopt);
    ASSERT_NE(pause, nullptr);
    engine::Engine::RunFrames(40);
    ASSERT_TRUE(engine::EventSystem::Tap(pause->gameObject()->FullPath() + "/Panel/BtnSetting"));
    engine::Engine::RunFrames(5);
    engine::SceneObject* panel = pause->transform().Find("Settingpage")->gameObject();
    ASSERT_TRUE(panel->activeInHierarchy());
    std::string why;
    EXPECT_TRUE(engine::EventSystem::Reach(panel, why)) << why;
    EXPECT_GE(engine::EventSystem::Controls(panel).size(), 10u);
    const float before = engine::Settings::GetFloat("_sensitivit.value", 0);
    ASSERT_TRUE(engine::EventSystem::Tap(panel->FullPath() + "/Page/Plus"));
    EXPECT_GT(engine::Settings::GetFloat("_sensitivit.value", 0), before);
    // Its close hides the panel and leaves the pause page open.
    ASSERT_TRUE(engine::EventSystem::Tap(panel->FullPath() + "/Page/_close"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(pause->gameObject()->activeInHierarchy());
}

// The same on a device that has downloaded chapter 2, for a player who has reached it.
TEST_F(TemplateReachTest, EveryTemplateAloneForAChapterTwoPlayer) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    const std::string source = std::string(LONGSHOT_SOURCE_DIR) + "/content";
    const std::string content = data + "/content", players = data + "/players";
    fs::copy(LONGSHOT_BUILT_CONTENT, content, fs::copy_options::recursive);
    fs::create_directories(players);
    for (const auto& entry : fs::directory_iterator(source + "/player")) fs::copy(entry.path(), players / entry.path().filename());
    fs::copy(std::string(LONGSHOT_SOURCE_DIR) + "/tests/main/player_chapter_two_open.sql", players);
    const std::string build = std::string("'") + LONGSHOT_CONTENT_TOOL + "' --settings '" + source + "/settings.json' --config '" +
                              source + "/config' --player '" + players + "' --out '" + content + "' >/dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0);
    engine::Paths::SetPackageFolder(content);
    fs::create_directories(data + "/Falcrest/android/GP/ui");
    fs::copy_file(content + "/bundles/ui/outgame2", data + "/Falcrest/android/GP/ui/outgame2");
    std::ofstream(data + "/settings.json") << R"({"chapter2": {"type": "int", "value": 1}})";
    engine::Settings::Reload();
    BootToMainPage();
    LookAtEveryTemplate();
}

}  // namespace
