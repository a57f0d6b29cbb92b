// The player level-up view as the pop-up service makes it: the levels and the level's diamonds with
// their reports, the video offered only after stage 100104, the buttons asleep until the entry
// tween ends, and a watched video showing the diamonds once more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/ArmoryFixture.h"
#include "battle/stage/SectionManager.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "platform/AdvertFixture.h"
#include "platform/E_AdState.h"
#include "progression/achievements/AchievementsPopPage.h"
#include "progression/achievements/VipRewardsItemWidget.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/UserLevelUpView.h"

namespace {

// Levels 2 and 3 give 25 and 40 diamonds; the level-up video's own placement.
const char* kLevels = R"(
INSERT INTO Advertising VALUES (17, 0, 0, 0, 0, 20, 0, 0, 0, 0, '', '');
CREATE TABLE ActorUpgrade (id INTEGER, exp INTEGER, ep INTEGER, reward INTEGER);
INSERT INTO ActorUpgrade VALUES (1, 100, 0, 10), (2, 150, 0, 25), (3, 220, 0, 40);
)";

class LevelUpViewTest : public adverttest::AdvertTest {
protected:
    // The added text inserts into Advertising without creating it, so it has to come after the
    // base configuration. It does create ActorUpgrade itself.
    std::string Config() const override { return std::string(adverttest::kConfig) + kLevels; }
    // The base fixture goes first, since the later steps build on it. Host calls are cleared last,
    // so Reported sees only what the test itself caused and not calls made during the setup.
    void SetUp() override {
        AdvertTest::SetUp();
        SetViews(0);
        armorytest::RegisterContent({"ABPath/Prefabs/UI/Widgets/UserLevelUpView"});
        EventDispatcher::RegEvent(UIEventKeyDef::UserLevelUpView_Disable,
                                  engine::Handler::Of(this, &LevelUpViewTest::OnGone));
        engine::Host::ClearCalls();
    }
    // Unregisters with the same object and method pair that SetUp registered, before the base
    // teardown. Otherwise the dispatcher would keep a handler bound to a fixture that is about to
    // be destroyed.
    void TearDown() override {
        EventDispatcher::UnRegEvent(UIEventKeyDef::UserLevelUpView_Disable,
                                    engine::Handler::Of(this, &LevelUpViewTest::OnGone));
        AdvertTest::TearDown();
    }
    MaybeOptions OnGone(bool, const MaybeOptions&) {
        ++gone;
        return std::nullopt;
    }
    // Views are looked up by name, so older ones are destroyed first; the one found afterwards is
    // then the new one. DestroyImmediate is needed for the loop to end, as a delayed destroy would
    // leave Find returning the same object. Gives nullptr when no view was made.
    UserLevelUpView* Pop(int from, int to, std::function<void()> click = nullptr) {
        while (engine::SceneObject* old = engine::SceneObject::Find("UserLevelUpView(Clone)"))
            engine::SceneObject::DestroyImmediate(old);
        HudManager::Instance().PopUserLevelUpView(from, to, std::move(click), false);
        engine::SceneObject* obj = engine::SceneObject::Find("UserLevelUpView(Clone)");
        return obj ? obj->GetComponent<UserLevelUpView>() : nullptr;
    }
    // A host call (method and arguments) holding every fragment.
    static bool Reported(std::initializer_list<const char*> fragments) {
        // Each call is joined into one line, and the fragments must all occur in that same line,
        // in any order. They match as substrings, so "25" would also be found inside "1250"; the
        // callers add the event name and stage id to narrow it down.
        for (const auto& call : engine::Host::Calls()) {
            std::string line = call.method;
            for (const auto& arg : call.arguments) line += " " + arg;
            bool all = true;
            for (const char* f : fragments) all = all && line.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    // A null reference counts as not shown. Only the button's own active flag is read, not that of
    // its parents.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static int64_t Diamonds() { return UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond); }

    int gone = 0;
};

TEST_F(LevelUpViewTest, FromOneToTwoItShowsBothLevelsTheRewardAndReportsThem) {
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
    SectionManager::Instance().subLevelId = 100103;
    bool clicked = false;
    UserLevelUpView* view = Pop(1, 2, [&] { clicked = true; });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lvTo->Text(), "2");
    EXPECT_EQ(view->lvToup->Text(), "1");
    // The reward comes from the row of the level reached: 25 for level 2, not the 10 of level 1.
    EXPECT_EQ(view->dimoReward->text(), "25");
    EXPECT_EQ(PageManager::Instance()._curPageName, "UserLevelUpView");
    EXPECT_TRUE(PageManager::Instance().HasPopPage());
    EXPECT_TRUE(Reported({"RoleLv2"}));
    EXPECT_TRUE(Reported({"earn_diamond_level", "25", "100103"}));

    // The continue button closes without the click callback and tells the win page.
    engine::Engine::RunSeconds(1.5);
    // The press works only after the wait above, because the buttons do not react until the entry
    // tween has ended.
    ASSERT_TRUE(view->changBtn->Press());
    EXPECT_EQ(PageManager::Instance()._curPageName, "WinPage");
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    // The page name and pop-up list change with the press itself, while the object's removal and
    // its disable event are checked a frame later.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(engine::SceneObject::Find("UserLevelUpView(Clone)"), nullptr);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(clicked);
}

TEST_F(LevelUpViewTest, TheVideoIsOfferedOnlyOnceStage100104IsWon) {
    // The case without the win has to run first, since the stage stays won for the rest of the
    // test.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "not won");
        if (won) Win(UserLevelUpView::VideoAfterStage);
        UserLevelUpView* view = Pop(1, 2);
        ASSERT_NE(view, nullptr);
        // The video button and btn appear together, and changBtn takes their place when no video
        // is offered.
        EXPECT_EQ(Shown(view->ADbtN), won);
        EXPECT_EQ(Shown(view->btn), won);
        EXPECT_EQ(Shown(view->changBtn), !won);
        engine::SceneObject::DestroyImmediate(view->gameObject());
    }
}

TEST_F(LevelUpViewTest, TheButtonsWakeOnlyWhenTheEntryTweenEnds) {
    Win(UserLevelUpView::VideoAfterStage);
    UserLevelUpView* view = Pop(1, 2);
    ASSERT_NE(view, nullptr);
    // 0.3 seconds falls within the entry tween, so a press on btn is refused and the view stays
    // the current page.
    engine::Engine::RunSeconds(0.3);
    for (auto* b : {view->btn.get(), view->ADbtN.get(), view->changBtn.get()}) EXPECT_FALSE(b->interactable());
    EXPECT_FALSE(view->btn->Press());
    EXPECT_EQ(PageManager::Instance()._curPageName, "UserLevelUpView");

    // A report of no advert keeps the video button asleep for good.
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                               Options{std::any(static_cast<int>(E_AdState::PlayNoAd))});
    // The advert report arrived before the tween ended, so the wake-up at its end must leave out
    // ADbtN and still wake the other two.
    engine::Engine::RunSeconds(1.5);
    EXPECT_TRUE(view->btn->interactable());
    EXPECT_TRUE(view->changBtn->interactable());
    EXPECT_FALSE(view->ADbtN->interactable());
}

TEST_F(LevelUpViewTest, AWatchedVideoGrantsAndShowsTheLevelsDiamondsOnceMore) {
    Win(UserLevelUpView::VideoAfterStage);
    UserLevelUpView* view = Pop(2, 3);
    ASSERT_NE(view, nullptr);
    engine::Engine::RunSeconds(1.5);
    // Read after the view has opened, so the difference below holds only what the video adds: 40,
    // the reward in the row of level 3.
    const int64_t before = Diamonds();
    ASSERT_TRUE(view->ADbtN->Press());
    ASSERT_TRUE(RunUntil([&] { return view->achievementsPopPage->gameObject()->activeSelf(); }, 600));
    EXPECT_EQ(Diamonds() - before, 40);
    std::vector<std::pair<int, int>> shown;  // (prop id, amount); 900002 is diamonds
    // Children without the widget are skipped. Comparing the whole list also proves that the
    // diamonds appear as one entry and not twice.
    for (auto* item : view->achievementsPopPage->_rtItems->transform().children())
        if (auto* widget = item->GetComponent<VipRewardsItemWidget>()) shown.emplace_back(widget->_id, widget->_num);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{900002, 40}}));
    // Once the video is watched, only changBtn remains, so the same level's reward cannot be
    // claimed again from this view.
    EXPECT_FALSE(Shown(view->ADbtN));
    EXPECT_FALSE(Shown(view->btn));
    EXPECT_TRUE(Shown(view->changBtn));
}

TEST_F(LevelUpViewTest, WithoutAVideoTodayTheViewExplainsAndGrantsNothing) {
    Win(UserLevelUpView::VideoAfterStage);
    UserLevelUpView* view = Pop(1, 2);
    ASSERT_NE(view, nullptr);
    engine::Engine::RunSeconds(1.5);
    // Changed only after the view has opened with its video button awake, so it is the press that
    // has to notice that no video is left.
    SetViews(20);  // today's videos are used up
    const int64_t before = Diamonds();
    ASSERT_TRUE(view->ADbtN->Press());
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Diamonds(), before);
    ASSERT_FALSE(HudManager::Instance().Shown().empty());
    // The latest notice must carry the localized explanation, and the reward panel must stay
    // hidden, since nothing was granted.
    EXPECT_EQ(HudManager::Instance().Shown().back(), ": " + Wexlo::Localization::GetText("download011"));
    EXPECT_FALSE(view->achievementsPopPage->gameObject()->activeSelf());
}

}  // namespace
