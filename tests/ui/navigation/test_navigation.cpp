// Page navigation: the stack, the show and hide of pages, the back action and scene changes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

using namespace navtest;

namespace {

TEST_F(NavigationTest, ReturningToAPageDeeperInTheStackReusesItsEntry) {
    RegisterPage("A");
    RegisterPage("B");
    InLobby();
    Pages().GoPage("A", Options{1});
    engine::Engine::RunFrames(40);
    Pages().GoPage("B", Options{2});
    engine::Engine::RunFrames(10);  // A is fading out
    Pages().GoPage("A", Options{3});

    EXPECT_EQ(Stack(), (Names{"A", "B"}));
    EXPECT_EQ(Pages().GetCurPageName(), "A");
    TestPage* a = Page("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->enters, 1);
    ASSERT_EQ(a->inits.size(), 2u);
    EXPECT_EQ(First(a->inits[1]), 3);
    EXPECT_EQ(a->gameObject()->name(), "A(Clone)");

    // The cancelled fade-out never hides A; B's runs out and hides it.
    engine::Engine::RunFrames(40);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->canvasGroup->alpha(), 1);
    EXPECT_FALSE(Page("B")->gameObject()->activeSelf());

    // The current page's own name does nothing, even with new options.
    Pages().GoPage("A", Options{4});
    EXPECT_EQ(a->inits.size(), 2u);
    Names moves;
    for (const auto& l : Traced("page"))
        if (l.rfind("GoPage", 0) == 0) moves.push_back(l);
    EXPECT_EQ(moves, (Names{"GoPage A  stack=[A]  cur=A", "GoPage B  stack=[A, B]  cur=B",
                            "GoPage A  stack=[A, B]  cur=A"}));
}

TEST_F(NavigationTest, TheEnterPageOnANonEmptyStackIsTheMainPage) {
    RegisterPage("EnterPage");
    RegisterPage("GameMainPage");
    RegisterPage("A");
    InLobby();
    Pages().GoPage("EnterPage", Options{false});
    Pages().GoPage("A", Options{});
    Pages().GoPage("EnterPage", Options{true});

    EXPECT_EQ(Pages().GetCurPageName(), "GameMainPage");
    EXPECT_EQ(Stack(), (Names{"EnterPage", "A", "GameMainPage"}));
    ASSERT_NE(Page("GameMainPage"), nullptr);
    EXPECT_EQ(First(Page("GameMainPage")->inits.back()), 1);
    EXPECT_EQ(Page("EnterPage")->inits.size(), 1u);
}

TEST_F(NavigationTest, GoPageOutsideTheLobbyOrWithoutANameChangesNothing) {
    RegisterPage("A");
    try {
        Pages().GoPage("A", Options{});
        FAIL() << "no assertion";
    } catch (const AssertException& e) {
        EXPECT_STREQ(e.what(), "[PageManager] Can't GoPage When not in UIScene or page name can't be null.");
    }
    InLobby();
    EXPECT_THROW(Pages().GoPage("", Options{}), AssertException);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Pages().GetCurPageName(), "");
    EXPECT_EQ(Page("A"), nullptr);
}

TEST_F(NavigationTest, MissingTemplatesAreLoggedAndSkipped) {
    RegisterPage("A");
    InLobby();
    Pages().GoPage("A", Options{});
    Pages().GoPage("NoSuchPage", Options{});
    EXPECT_TRUE(engine::Log::Contains("no page template ABPath/Prefabs/UI/Pages/NoSuchPage"));
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_EQ(Pages().PopPage("NoSuchPopPage", Options{}), nullptr);
    EXPECT_TRUE(engine::Log::Contains("no pop-up template ABPath/Prefabs/UI/PopPages/NoSuchPopPage"));
    EXPECT_FALSE(Pages().HasPopPage());
}

// As in the program: the root starts in the boot scene, the lobby scene hands over its root later.
TEST_F(NavigationTest, TheStartSequencePreMakesThreePagesUnderTheLobbyRootBeforeTheirFirstVisit) {
    const Names preMade = {"GameMainPage", "SurvivalModePage", "WeaponDisplayPage"};
    for (const auto& name : preMade) RegisterPage(name);
    // The sample content has no such templates yet: listed as the package would list them.
    for (const char* name : {"SurvivalModePage", "WeaponDisplayPage"}) {
        const std::string path = Constant::UIPagesPath + name;
        engine::Resources::Register(path, std::make_shared<engine::TemplateAsset>(engine::Templates::Load(path)));
    }
    RegisterPage("EnterPage");
    RegisterPage("A");
    StartedRoot();
    ASSERT_TRUE(WaitingForTheLobby());
    EnterLobbyScene();

    Names order;
    for (const auto& l : engine::Trace::Captured())
        if (l.find("EnterUIScene") != std::string::npos || l.find("step 4") != std::string::npos)
            order.push_back(l.substr(18));
    EXPECT_EQ(order, (Names{"waiting for the lobby root before step 4", "EnterUIScene  stack=[]  cur=(none)",
                            "step 4 PageManager.Init"}));
    for (const auto& name : preMade) {
        TestPage* page = Page(name);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_FALSE(page->gameObject()->activeSelf()) << name;
        EXPECT_EQ(page->gameObject()->transform().parent()->gameObject(), Pages().mainUIRoot()) << name;
        EXPECT_EQ(page->enters, 1) << name;
        EXPECT_TRUE(page->inits.empty()) << name;
    }
    EXPECT_EQ(Page("A"), nullptr);  // any other page waits for its first visit

    // The first visit shows the pre-made page and does not enter it again.
    TestPage* survival = Page("SurvivalModePage");
    Pages().GoPage("SurvivalModePage", Options{});
    EXPECT_EQ(Page("SurvivalModePage"), survival);
    EXPECT_TRUE(survival->gameObject()->activeSelf());
    EXPECT_EQ(survival->enters, 1);
    EXPECT_EQ(survival->inits.size(), 1u);
}

TEST_F(NavigationTest, BackReturnsWithTheSavedOptionsAndTheLastBackEmptiesTheStack) {
    RegisterPage("A");
    RegisterPage("B");
    InLobby();
    Pages().GoPage("A", Options{1});
    Page("A")->saved = Options{9};  // what A wants back when it is returned to
    Pages().GoPage("B", Options{2});

    Pages().SetIsCanBack(false);
    Pages().Back();
    EXPECT_EQ(Pages().GetCurPageName(), "B");
    Pages().SetIsCanBack(true);

    Pages().Back();
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_EQ(Pages().GetCurPageName(), "A");
    EXPECT_EQ(First(Page("A")->inits.back()), 9);
    EXPECT_EQ(Page("B")->exits, 1);
    engine::Engine::RunFrames(40);
    EXPECT_FALSE(Page("B")->gameObject()->activeSelf());

    // The last entry: hidden, and nothing is left to show.
    Pages().Back();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Pages().GetCurPageName(), "");
    EXPECT_EQ(Pages().CurActivePage(), nullptr);
    engine::Engine::RunFrames(40);
    EXPECT_FALSE(Page("A")->gameObject()->activeSelf());
    Pages().Back();  // an empty stack: nothing
    Pages().GoPage("A", Options{5});
    EXPECT_EQ(Stack(), (Names{"A"}));
    EXPECT_EQ(First(Page("A")->inits.back()), 5);
}

TEST_F(NavigationTest, PageOpenIsSentWithTheCloneNameOnceTheFadeHasEnded) {
    RegisterPage("A");
    InLobby();
    std::vector<std::pair<std::string, double>> opened;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Page_Open,
                              EventDispatcher::OnEvent([&](bool, const MaybeOptions& o) -> MaybeOptions {
                                  opened.emplace_back(std::any_cast<std::string>(o->front()),
                                                      engine::Time::realtimeAsDouble());
                                  return std::nullopt;
                              }));
    const double asked = engine::Time::realtimeAsDouble();
    engine::Time::setTimeScale(0);  // the fade runs on real time
    Pages().GoPage("A", Options{});
    EXPECT_TRUE(opened.empty());
    engine::Engine::RunSeconds(0.25);
    EXPECT_TRUE(opened.empty());
    engine::Engine::RunSeconds(0.3);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "A(Clone)");
    EXPECT_GE(opened[0].second - asked, 0.45);
}

// In a battle the stack holds only the lobby's saved entries; the pause pop-up's back keeps them.
struct BattleBackCase {
    const char* name;
    std::string curPage;
    Names after;
};

void PrintTo(const BattleBackCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleBack : public NavigationTest, public ::testing::WithParamInterface<BattleBackCase> {};

TEST_P(BattleBack, Back) {
    RegisterPage("A");
    RegisterPage("B");
    InLobby();
    Pages().GoPage("A", Options{});
    Pages().GoPage("B", Options{});
    Pages().GoScene("Stage", Options{});
    Pages()._curPageName = GetParam().curPage;
    Pages().Back();
    EXPECT_EQ(Stack(), GetParam().after);
    EXPECT_THROW(Pages().GoPage("A", Options{}), AssertException);
}

INSTANTIATE_TEST_SUITE_P(Navigation, BattleBack,
                         ::testing::Values(BattleBackCase{"PausePage", "PausePage", {"A", "B"}},
                                           BattleBackCase{"WinPage", "WinPage", {"A"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- scene changes ---

struct ReturnCase {
    const char* name;
    Options sceneOptions;
    std::string shown;
    Names stack;
    int shownWith;  // first option the shown page gets
};

void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneReturn : public NavigationTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(SceneReturn, TheLobbyRebuildsTheStack) {
    const ReturnCase& c = GetParam();
    for (const char* name : {"EnterPage", "GameMainPage", "B", "C", "X"}) RegisterPage(name);
    StartedRoot();
    EnterLobbyScene();
    Pages().GoPage("GameMainPage", Options{});
    Pages().GoPage("B", Options{2});
    Page("B")->saved = Options{20};
    Pages().GoPage("C", Options{3});
    ASSERT_EQ(Stack(), (Names{"EnterPage", "GameMainPage", "B", "C"}));
    engine::SceneObject* oldB = Page("B")->gameObject();
    Pages().PopPage("TextPopPage", Options{std::string("title"), std::string("text")});
    ASSERT_TRUE(Pages().HasPopPage());
    HudManager::Instance().PopWaitView();

    Pages().GoScene("UIScene", c.sceneOptions);
    EXPECT_FALSE(Pages().HasPopPage());
    EXPECT_EQ(Pages().GetCurPageName(), "TaskShow");
    EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
    EXPECT_FALSE(Pages().IsInUIScene());
    for (const auto& entry : Pages()._pageStack) EXPECT_FALSE(entry->page);

    // A second change while loading only hides the wait view and names "TaskShow" again.
    Pages().GoScene("Stage", Options{});
    EXPECT_EQ(Pages().GetCurSceneName(), "UIScene");
    EXPECT_EQ(Traced("page").back(), "GoScene Stage refused: a scene load is under way");

    ASSERT_TRUE(engine::Engine::RunUntil(
        [&] { return Pages().IsInUIScene() && Pages().GetCurPageName() == c.shown; }, 30));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScene");
    EXPECT_FALSE(PageManager::_inLoadingS);
    EXPECT_EQ(Stack(), c.stack);
    TestPage* shown = Page(c.shown);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(First(shown->inits.back()), c.shownWith);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // The old objects went with the old scene; the page below comes back on its template.
    EXPECT_NE(Page("B") ? Page("B")->gameObject() : nullptr, oldB);
    if (c.stack.size() < 3) return;  // below is the enter page, which stands for the main page
    Pages().Back();
    const std::string below = c.stack[c.stack.size() - 2];
    EXPECT_EQ(Pages().GetCurPageName(), below);
    ASSERT_NE(Page(below), nullptr);
    EXPECT_TRUE(Page(below)->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, SceneReturn,
    ::testing::Values(
        // A page above the bottom two comes back with what it saved, not with the scene's options.
        ReturnCase{"SavedPage", Options{std::string("B"), 7}, "B", {"EnterPage", "GameMainPage", "B"}, 20},
        // Not above the bottom two: opened with the scene's options.
        ReturnCase{"OtherPage", Options{std::string("X"), 5}, "X", {"EnterPage", "GameMainPage", "X"}, 5},
        // The enter page stands for the main page on a non-empty stack.
        ReturnCase{"EnterPage",
                   Options{std::string("EnterPage"), true},
                   "GameMainPage",
                   {"EnterPage", "GameMainPage"},
                   1},
        // No scene options: the top page again, with its own options.
        ReturnCase{"TopPage", Options{}, "C", {"EnterPage", "GameMainPage", "B", "C"}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the back key ---

std::string TitleOf(PopPageBase* pop) {
    auto* alert = dynamic_cast<SimplePopPage*>(pop);
    return alert ? alert->options().title : pop->gameObject()->name();
}

TEST_F(NavigationTest, TheBackKeyClosesTheOlderAlertFirstThenAsksToQuit) {
    RegisterPage("EnterPage");
    StartedRoot();
    EnterLobbyScene();
    SimplePopPage::OneButton first("", "OK"), second("", "OK");
    first.title = "first";
    second.title = "second";
    HudManager::Instance().PopOneBtnNotice(first);
    HudManager::Instance().PopOneBtnNotice(second);
    ASSERT_NE(Pages().PopPage("TextPopPage", Options{}), nullptr);

    auto open = [] {
        Names titles;
        for (const auto& p : Pages()._popPageArray)
            if (p) titles.push_back(TitleOf(p.get()));
        return titles;
    };
    auto back = [] {
        engine::Input::PressKey(engine::KeyCode::Escape);
        engine::Engine::Frame();
    };
    back();
    EXPECT_EQ(open(), (Names{"second", "TextPopPage"}));
    back();
    EXPECT_EQ(open(), (Names{"TextPopPage"}));
    back();
    EXPECT_TRUE(open().empty());
    back();  // the root page with nothing over it: the quit question
    ASSERT_EQ(open().size(), 1u);
    EXPECT_EQ(HudManager::Instance().lastSimplePop.content, Wexlo::Localization::GetText("warn070"));
    EXPECT_EQ(Stack(), (Names{"EnterPage"}));
}

TEST_F(NavigationTest, TheQuitQuestionsLeftButtonStaysAndItsRightButtonQuits) {
    RegisterPage("EnterPage");
    StartedRoot();
    EnterLobbyScene();
    auto ask = [] {
        engine::Input::PressKey(engine::KeyCode::Escape);
        engine::Engine::Frame();
        return engine::SceneObject::Find("SimplePopView(Clone)");
    };
    engine::SceneObject* quit = ask();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(engine::SceneObject::Find("SimplePopView(Clone)/Bg/BtnMid"));  // two buttons only
    EXPECT_TRUE(engine::EventSystem::Tap("SimplePopView(Clone)/Bg/BtnLeft"));
    engine::Engine::Frame();
    EXPECT_FALSE(engine::SceneObject::Find("SimplePopView(Clone)"));
    EXPECT_FALSE(Pages().HasPopPage());
    EXPECT_FALSE(engine::Engine::QuitRequested());

    ASSERT_NE(ask(), nullptr);
    EXPECT_TRUE(engine::EventSystem::Tap("SimplePopView(Clone)/Bg/BtnRight"));
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace

// --- a page whose template is missing ---


namespace {

// Going to a page whose template is missing is skipped as a whole: the page on screen stays there
// and can still be left and returned to.
TEST_F(NavigationTest, AMissingPageLeavesTheCurrentPageShown) {
    RegisterPage("A");
    RegisterPage("B");
    InLobby();
    Pages().GoPage("A", Options{1});
    Page("A")->saved = Options{9};
    engine::Engine::RunFrames(40);

    Pages().GoPage("NoSuchPage", Options{});
    engine::Engine::RunFrames(40);
    EXPECT_TRUE(engine::Log::Contains("no page template ABPath/Prefabs/UI/Pages/NoSuchPage"));
    TestPage* a = Page("A");
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->exits, 0);
    EXPECT_EQ(First(Pages()._pageStack.back()->options), 1);  // nothing saved for a move that did not happen
    EXPECT_EQ(Pages().GetCurPageName(), "A");

    Pages().GoPage("B", Options{});
    Pages().Back();
    EXPECT_EQ(Pages().GetCurPageName(), "A");
    EXPECT_EQ(First(a->inits.back()), 9);
}

}  // namespace
