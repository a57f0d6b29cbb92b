// The gold pig's pop-up over its sample template: what each state shows, closing (hidden in the
// win page, the last-chance pig given up only when nothing was bought), and the lobby entry.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "armory/ArmoryFixture.h"
#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/ServiceFixture.h"
#include "store/ATMManager.h"
#include "store/PurchaseRoad.h"
#include "store/goldpig/AtmPage.h"
#include "store/goldpig/AtmPageNew.h"
#include "store/goldpig/GoldPigItem.h"
#include "store/goldpig/PigView.h"
#include "support/FakeStore.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Chapter 1 caps a level-1 pig at 1000 diamonds.
const char* kConfig_GoldPigPages = R"(
CREATE TABLE Chapter (id INTEGER, atm_gem_max1 INTEGER, atm_gem_max2 INTEGER, atm_gem_max3 INTEGER,
  atm_gem_max4 INTEGER, atm_gem_max5 INTEGER);
INSERT INTO Chapter VALUES (1, 1000, 2000, 3000, 4000, 5000);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, level INTEGER, is_elite INTEGER, atm_gem1 INTEGER);
INSERT INTO StageLevel VALUES (100108, 1, 1, 0, 30);
CREATE TABLE Recharge (id INTEGER, type INTEGER, google_play TEXT);
INSERT INTO Recharge VALUES (501, 5, 'pig.1'), (502, 5, 'pig.2');
)";

// Runs the pig's pages on a database and a fake store of the test's own. Start writes the pig's
// row and loads the managers from it, Pop opens the page in a chosen state, and PigRow reads back
// what was saved. A purchase stays open until the test calls store->Answer, so tests can look at
// the time in between.
class GoldPigPagesTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        auto bridge = std::make_unique<test_support::FakeStore>(state);
        store = bridge.get();
        // The SDK manager owns the fake from here on; `store` is only a borrowed pointer for
        // giving answers and is valid until TearDown resets MyPurchase.
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase = std::move(bridge);
    }
    void TearDown() override {
        // The manager is a singleton that outlives the test, so the fake is taken out here to keep
        // it from reaching the next one.
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase.reset();
        ServiceTest::TearDown();
    }
    // A level-1 pig holding `amount` in `state`; the pop-up's templates under the pop-up root.
    void Start(int amount, E_AtmState pigState) {
        // The rows must be in place before the Init calls below, which load the player's state
        // from them. For the pig's row int1 is the level, int2 the amount and int3 the state, so
        // Start(499, Half) reads back as "39|305|1|499|2|0|0|0".
        StartServices(
            kConfig_GoldPigPages,
            "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, 100108, 1);"
            "INSERT INTO player_module_status (player_id, type, int1, int2, int3) VALUES (39, 305, 1, " +
                std::to_string(amount) + ", " + std::to_string(static_cast<int>(pigState)) + ");");
        UserRoleManager::Instance().InitPlayerModuleStatus();
        StageManager::Instance().InitStageResultData();
        ATMManager::Instance().InitAtmData();
        PurchaseRoad::Instance().GrantPendingAtStart();
        armorytest::EnterTestLobby();
        armorytest::RegisterContent(
            {"ABPath/Prefabs/UI/PopPages/GoldPigPopPage", "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage"});
    }
    // The parameter is the state the page should show, not the store's `state` member. None makes
    // the page use the pig's own state. The result is null if the page that opened is of another
    // class.
    static AtmPageNew* Pop(E_AtmState state) {
        return dynamic_cast<AtmPageNew*>(PageManager::Instance().PopPage("GoldPigPopPage", Options{std::any(state)}));
    }
    std::vector<std::string> PigRow() { return Rows<T_PlayerMouduleStatus>("player_module_status where type = 305"); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }

    // Shared with the fake store, so the test can read the recorded purchases in it directly.
    std::shared_ptr<test_support::StoreState> state = std::make_shared<test_support::StoreState>();
    test_support::FakeStore* store = nullptr;
};

TEST(PigViewText, ThePercentIsTheTruncatedWholePercent) {
    // 0.499 is 49.9 percent and must read "49%"; rounding would show half full too early.
    for (auto [ratio, text] : {std::pair{0.499f, "49%"}, {0.5f, "50%"}, {0.0f, "0%"}, {1.0f, "100%"}})
        EXPECT_EQ(pigview::PercentText(ratio), text) << ratio;
}

TEST_F(GoldPigPagesTest, OpeningWithNoneWhileThePigIsEmptyClosesAtOnce) {
    Start(0, E_AtmState::None);
    engine::Ref<AtmPageNew> page = Pop(E_AtmState::None);
    // Lets a frame pass so that the close the page asks for while opening has taken effect before
    // the reference is checked.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(page);
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
}

// The title is the text's key, not its translation, so no language file is needed. The flags say
// which elements are visible.
struct StateCase {
    E_AtmState state;
    const char* title;
    bool ok, cancel, buy, quit, countDown;
};

TEST_F(GoldPigPagesTest, EachStateShowsItsTextsAndButtons) {
    // The pig itself stays at 499 of its cap of 1000 throughout; only the state handed to the page
    // changes. So every round shows "49%" while the bar keeps the exact 0.499.
    Start(499, E_AtmState::Half);
    for (const StateCase& c : {StateCase{E_AtmState::Unlock, "bank8", true, false, false, false, false},
                               StateCase{E_AtmState::Half, "bank11", false, true, true, false, false},
                               StateCase{E_AtmState::Full, "bank18", false, true, true, false, true},
                               StateCase{E_AtmState::CountDown, "bank19", false, false, true, true, false}}) {
        SCOPED_TRACE(c.title);
        AtmPageNew* page = Pop(c.state);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->mTextTipTitle->Key(), c.title);
        EXPECT_EQ(page->mTextPercent->text(), "49%");
        EXPECT_FLOAT_EQ(page->mBarPercent->fillAmount(), 0.499f);
        EXPECT_EQ(Shown(page->mBtnOk), c.ok);
        EXPECT_EQ(Shown(page->mBtnCancle), c.cancel);
        EXPECT_EQ(Shown(page->mBtnBuy), c.buy);
        EXPECT_EQ(Shown(page->mBtnQuit), c.quit);
        EXPECT_EQ(page->mTextCountDown->gameObject()->activeSelf(), c.countDown);
        // Keeps Close from giving the pig up, which closing a last-chance page otherwise does. The
        // row check after the loop needs the 499 diamonds still there.
        page->mIsNeedResetWhenClose = false;
        page->Close();
    }
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|499|2|0|0|0"});
}

TEST_F(GoldPigPagesTest, AFullPigCountsDownInItsPopUp) {
    Start(1000, E_AtmState::Full);
    AtmPageNew* page = Pop(E_AtmState::Full);
    // Sends the tick by hand instead of waiting for one. 86399 seconds are 23 * 3600 + 59 * 60 +
    // 59, one second short of a full day.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, Options{std::any(86399)});
    EXPECT_EQ(page->mTextCountDown->text(), "23:59:59");
}

TEST_F(GoldPigPagesTest, ClosingTheLastChanceGivesThePigUpUnlessABuyWasStarted) {
    Start(800, E_AtmState::CountDown);
    AtmPageNew* page = Pop(E_AtmState::None);  // the pig's own state
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mShowState, E_AtmState::CountDown);
    page->Buy();  // the store has not answered yet
    page->Close();
    // The purchase is still open, so closing must keep the 800 diamonds and the state 4: the store
    // may yet confirm the payment.
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|800|4|0|0|0"});
    EXPECT_EQ(state->buys, std::vector<std::string>{"pig.1"});

    // A page opened afresh has no purchase of its own, so closing it gives the pig up. Amount and
    // state go to 0 while the level stays 1.
    Pop(E_AtmState::None)->Close();
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|1|0|0|0|0|0"});
}

TEST_F(GoldPigPagesTest, APaidPigPlaysItsPayoutThenShowsTheAwardWithoutGivingThePigUp) {
    Start(800, E_AtmState::CountDown);
    const std::string payout = "ABPath/Prefabs/UI/Animators/GoldPigPayout";  // a one-second break
    // The controller must be registered before the page plays it; it gives the payout a real
    // length, so the steps below can be seen apart in time.
    engine::AnimatorController::Register(payout, armorytest::ContentJson(payout + ".controller"));
    engine::Ref<AtmPageNew> page = Pop(E_AtmState::CountDown);
    page->Buy();
    store->Answer("pig.1", 0, "order-1");
    // The pig is settled as soon as the store answers, before the animation plays: level 2, empty,
    // state 0. An interrupted animation can't cost the player the payout.
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money").at(0), "39|1000|850|0|0");
    EXPECT_FALSE(page->transform().Find("Pig/Have")->gameObject()->activeSelf());
    engine::Engine::RunSeconds(1.5);  // the break (0.8 s) and the first effect
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ShowGem, 800);
    // 2.5 seconds in all, enough for the payout to finish, close the page and bring up the award.
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(page);
    EXPECT_TRUE(PageManager::Instance().popUI()->transform().Find("NewAchievementsPopPage"));
    EXPECT_EQ(PigRow(), std::vector<std::string>{"39|305|2|0|0|0|0|0"});
}

TEST_F(GoldPigPagesTest, InsideTheWinPageThePopUpOnlyHides) {
    Start(499, E_AtmState::Half);
    auto& pages = PageManager::Instance();
    // The pop-up root is replaced by an object with the win page's name, which puts the page
    // opened next inside the win page.
    pages.m_pupUi = engine::SceneObject::Create("winPage(Clone)");
    engine::Ref<AtmPageNew> page = Pop(E_AtmState::Half);
    page->Close();
    engine::Engine::RunFrames(1);
    // The frame has passed and the page still exists, so Close only switched it off; a destroyed
    // page would make the reference false.
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(pages._curPageName, "WinPage");
}

TEST_F(GoldPigPagesTest, ThePanelInTheWinPageEndsItsPayoutWithTheWinPagesAwardAndStaysUp) {
    Start(800, E_AtmState::Full);
    armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/AchievementsPopPage"});
    auto* win = engine::SceneObject::Create("winPage(Clone)");
    auto* root = engine::SceneObject::Create("AtmPage", win);
    // This Animator gets no controller, so the payout has no clip to wait for and two frames are
    // enough further down.
    auto* holder = engine::SceneObject::Create("PigHolder", root);
    holder->AddComponent<engine::Animator>();
    auto* panel = root->AddComponent<AtmPage>();
    // The panel is put together by hand, so the references it uses have to be set before Init
    // runs.
    panel->_Pig = engine::SceneObject::Create("Pig", holder)->AddComponent<engine::Image>();
    panel->Closeobj = engine::SceneObject::Create("Close", root);
    panel->panel = engine::SceneObject::Create("Panel", root);
    panel->MoneyMaxObj = engine::SceneObject::Create("Max", root);
    panel->Init(std::nullopt);
    EXPECT_FALSE(panel->MoneyMaxObj->activeSelf());  // 800 of 1000 is not yet the cap
    panel->BuyAtm();
    store->Answer("pig.1", 0, "order-1");
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(panel->panel->activeSelf());
    EXPECT_TRUE(panel->Closeobj->activeSelf());
    EXPECT_EQ(panel->ShowGem, 0);
    EXPECT_TRUE(root->activeSelf());
    // The win page has its own award page, AchievementsPopPage, where the pop-up in the lobby ends
    // with NewAchievementsPopPage.
    ASSERT_TRUE(PageManager::Instance().popUI()->transform().Find("AchievementsPopPage"));
}

TEST_F(GoldPigPagesTest, TheLobbyEntryFollowsThePigAndKeepsItsLookInTheLastChance) {
    Start(499, E_AtmState::Half);
    auto* entry = engine::SceneObject::Create("GoldPigItem");
    // The light is an object of its own, so whether it is lit can be checked apart from the entry
    // being visible.
    auto* light = engine::SceneObject::Create("BGLight");
    auto* item = entry->AddComponent<GoldPigItem>();
    item->BGLight = light->AddComponent<engine::Image>();
    // Two clearly different colours, so that each comparison below tells which level's colour was
    // applied.
    item->BGColorLevel2 = {0, 0, 1, 1};
    item->BGColorLevel3 = {1, 0, 0, 1};
    item->BG = entry->AddComponent<engine::Image>();
    auto& pig = ATMManager::Instance();

    item->ChangeGoldBigState(E_AtmState::Half);
    EXPECT_EQ(item->BG->color(), item->BGColorLevel2);
    EXPECT_FALSE(light->activeSelf());
    item->ChangeGoldBigState(E_AtmState::Full);
    EXPECT_EQ(item->BG->color(), item->BGColorLevel3);
    EXPECT_TRUE(light->activeSelf());
    // The last chance follows a full pig and brings no look of its own: colour and light must stay
    // as Full left them.
    item->ChangeGoldBigState(E_AtmState::CountDown);
    EXPECT_EQ(item->BG->color(), item->BGColorLevel3);
    EXPECT_TRUE(light->activeSelf());

    // Called on the manager and not on the item, so the entry has to learn of the change by itself
    // and hide.
    pig.QuitBuyWhenCountDown();  // the pig empties: the entry goes
    EXPECT_FALSE(entry->activeSelf());
}

}  // namespace
