// The top bar's energy counter and the energy purchase pop-up on the booted sample game (energy 30
// of 40, 50 diamonds, no purchase yet on the device).
#include <gtest/gtest.h>

#include <string>

#include "battle/interface/PVEUIManager.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "data/LocalDataManager.h"
#include "data/rows/T_Player.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "lobby/PopTiliPage.h"
#include "lobby/TiliMag.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"
#include "store/PushgitManager.h"
#include "lobby/MainPageFixture.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {

class EnergyTest : public lobbytest::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function, so this
        // one has to stop by itself before it looks for the bar.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Engine::RunFrames(1);  // the bar's counters start
        engine::SceneObject* bar = engine::SceneObject::Find("MainUIRoot/TopMenu/TopMenu(Clone)/VipTili");
        ASSERT_NE(bar, nullptr);
        counter = bar->GetComponent<TiliMag>();
        ASSERT_NE(counter, nullptr);
    }
    // Writes the player's energy and diamonds as a service reply would, table events included.
    static void Player(int ep, int diamonds) {
        // Both rows are copied, changed and sent back whole, so the other columns keep their
        // values and the new ones reach the game through the reply handling.
        auto player = *Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), 39});
        auto money = *Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                      {std::string("player_id"), 39});
        player.ep(ep);
        money.Diamond(diamonds);
        const nlohmann::json reply = {
            {"ec", 0},
            {"sync", {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player_money, money),
                                                        ServiceUtil::SyncEntry(Constant::tbl_player, player)})}}}};
        DataManager::Instance().handleData(reply, false, false);
    }
    static int Ep() { return UserRoleManager::Instance().userRoleInfo->srvData.ep; }
    static int64_t Diamonds() { return UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond); }
    // Gives null when the page does not open or is of another type, so callers assert on it first.
    static PopTiliPage* Open() {
        return dynamic_cast<PopTiliPage*>(PageManager::Instance().PopPage("PopTiliPage", std::nullopt));
    }
    static PopTiliPage* Shown() {
        engine::SceneObject* obj = engine::SceneObject::Find("PopTiliPage");
        return obj ? obj->GetComponent<PopTiliPage>() : nullptr;
    }
    // Counts over all the trace captured so far, so a test with several rounds has to compare the
    // count before and after.
    static int Requests() {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find("EpBuyService.EpBuy") != std::string::npos;
        return n;
    }
    TiliMag* counter = nullptr;
};

// The first purchase takes 5 of 50 diamonds and leaves 45; the second takes 50 of 100 and leaves
// 50. Both start at energy 0, and the first is seen to fill it to 40.
TEST_F(EnergyTest, TheFirstRefillCostsFiveThenTheStaticPriceAndTheMarkerStaysHidden) {
    Player(0, 50);
    PopTiliPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Buytili->activeSelf());
    EXPECT_TRUE(page->IsFirstBuyEP);
    EXPECT_EQ(page->MoneyText->text(), "5");
    EXPECT_EQ(page->EpText->text(), "0/40");

    page->BuyTiLi();
    EXPECT_TRUE(WasTraced("EpBuyService.EpBuy {IsFirst=True, pid=39} -> ec=0"));
    EXPECT_EQ(Ep(), 40);
    EXPECT_EQ(Diamonds(), 45);
    // Passed in as 0, so a result of 1 can only come from the value the purchase stored.
    float bought = 0;
    EXPECT_EQ(LocalDataManager::Instance().GetValue("IsFirstBuyEP", bought), 1.0f);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Shown(), nullptr) << "closed after the purchase";

    // Energy goes back to 0, the state in which the marker showed before, so only the earlier
    // purchase can account for its absence now.
    Player(0, 100);
    page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->Buytili->activeSelf()) << "no marker once one purchase succeeded, even at 0";
    EXPECT_FALSE(page->IsFirstBuyEP);
    EXPECT_EQ(page->MoneyText->text(), "50") << "static value 21";
    page->BuyTiLi();
    EXPECT_TRUE(WasTraced("EpBuyService.EpBuy {IsFirst=False, pid=39} -> ec=0"));
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(EnergyTest, ShortDiamondsOpenTheLackMoneyPopUpBeforeAnyRequest) {
    struct Case {
        // The price is still the first purchase's 5, so 4 is one short and 5 is just enough. The
        // refused round must not use up that price, or 5 would not do in the second.
        int diamonds;
        bool bought;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        Player(10, c.diamonds);
        PopTiliPage* page = Open();
        ASSERT_NE(page, nullptr);
        // Taken after opening, so the difference covers the purchase attempt alone.
        const int before = Requests();
        page->BuyTiLi();
        engine::Engine::RunFrames(1);
        EXPECT_EQ(Requests() - before, c.bought ? 1 : 0) << c.diamonds;
        EXPECT_EQ(Diamonds(), c.bought ? 0 : c.diamonds) << c.diamonds;
        EXPECT_EQ(Ep(), c.bought ? 40 : 10) << c.diamonds;
        EXPECT_EQ(engine::SceneObject::Find("StorePopupLackMoney") != nullptr, !c.bought) << c.diamonds;
        EXPECT_EQ(Shown() != nullptr, !c.bought) << "the purchase pop-up stays while money is short";
        // Whatever the round left open is closed and given a frame to go, or the next round's
        // lookups by name could find it.
        if (auto* lack = engine::SceneObject::Find("StorePopupLackMoney"))
            lack->GetComponent<PopPageBase>()->Close();
        if (PopTiliPage* left = Shown()) left->Close();
        engine::Engine::RunFrames(1);
    }
}

TEST_F(EnergyTest, AtTheCapTheCounterOpensNothingAndThePopUpRefusesWithItsNotice) {
    // 40 is the cap, so the counter's own check has to stop the tap before a pop-up opens.
    Player(40, 50);
    counter->OnClickButton();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Shown(), nullptr);

    // Opened another way (a stage entry's check), the pop-up refuses at the cap and closes.
    PopTiliPage* page = Open();
    ASSERT_NE(page, nullptr);
    page->BuyTiLi();
    engine::Engine::RunFrames(1);
    // No purchase has been tried before in this test, so the total itself must be zero.
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(HudManager::Instance().Shown().back(), ": Your energy is full.");
    EXPECT_EQ(Shown(), nullptr);

    // Infinite energy refuses as well, and the pop-up stays.
    Player(10, 50);
    // At 10 of 40 the cap cannot be what refuses, which leaves this flag as the reason.
    PushgitManager::Instance().IsMaxEp(true);
    page = Open();
    page->BuyTiLi();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Requests(), 0);
    EXPECT_NE(HudManager::Instance().Shown().back().find("Unlimited energy"), std::string::npos);
    EXPECT_NE(Shown(), nullptr);
}

TEST_F(EnergyTest, TheVideoIsOfferedOnlyWithoutEnergyAndGoesWhenNoneCanPlay) {
    Player(30, 50);
    PopTiliPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->_Video->activeSelf()) << "energy left: no video";
    page->Close();
    engine::Engine::RunFrames(1);

    Player(0, 50);
    page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->_Video->activeSelf());
    // The event reaches the open pop-up directly: the video is gone on return, without a frame
    // being run.
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(8)});
    EXPECT_FALSE(page->_Video->activeSelf());
}

// Three outcomes of one close: outside a battle the pop-up is destroyed and time runs; in a battle
// it is hidden and time stops at 0; under the lose page it is hidden, but time stays at 1.
TEST_F(EnergyTest, ClosingInABattleKeepsTheGamePausedAndInsideTheLosePageOnlyHides) {
    struct Case {
        const char* parent;  // "" for the pop-up layer
        bool battle;
        float timeScale;     // after the close
        bool destroyed;
    } cases[] = {
        {"", false, 1, true},
        {"", true, 0, false},
        {"LosePage(Clone)", true, 1, false},
    };
    for (const auto& c : cases) {
        // Reset in each round, since the battle round before may have left time stopped.
        engine::Time::setTimeScale(1);
        engine::SceneObject* battle = nullptr;
        if (c.battle) {
            battle = engine::SceneObject::Create("BattleUI");
            battle->AddComponent<PVEUIManager>();
        }
        PopTiliPage* page = Open();
        ASSERT_NE(page, nullptr) << c.parent;
        // Moved only after opening, so the close has to judge by the parent the pop-up has at that
        // moment.
        if (*c.parent) page->gameObject()->transform().SetParent(&engine::SceneObject::Create(c.parent)->transform());
        // The reference turns null once the pop-up is destroyed, which tells a destroyed one from
        // one merely hidden after the frame.
        engine::Ref<PopTiliPage> ref = page;
        page->Close();
        engine::Engine::RunFrames(1);
        EXPECT_EQ(!ref, c.destroyed) << c.parent << c.battle;
        if (ref) EXPECT_FALSE(ref->gameObject()->activeSelf()) << c.parent << c.battle;
        EXPECT_EQ(engine::Time::timeScale(), c.timeScale) << c.parent << c.battle;
        // A hidden pop-up outlives its round, so it is removed here along with the battle object,
        // and the frame below lets both go before the next round opens its own.
        if (ref) engine::SceneObject::Destroy(ref->gameObject());
        if (battle) engine::SceneObject::Destroy(battle);
        engine::Engine::RunFrames(1);
    }
}

TEST_F(EnergyTest, TheCounterColoursItsCellsAndShowsItsCountdownOnlyWithoutEnergy) {
    struct Case {
        int ep;
        int filled;
        bool countdown;
    } cases[] = {{0, 0, true}, {3, 3, false}, {40, 5, false}};
    // Energy 3 fills three cells, while 40 fills only five, so the row is full long before the
    // cap. The countdown already goes at 3, not just at the cap.
    for (const auto& c : cases) {
        Player(c.ep, 50);
        counter->Refresh();
        int filled = 0;
        // A cell counts as filled when its colour equals the counter's active colour; the
        // comparison adds 1 or 0.
        for (const auto& cell : counter->tiliCell) filled += cell->color() == counter->active;
        EXPECT_EQ(filled, c.filled) << c.ep;
        EXPECT_EQ(counter->time->gameObject()->activeSelf(), c.countdown) << c.ep;
    }
}

TEST_F(EnergyTest, TheCountdownReadsMinutesAndPaddedSeconds) {
    Player(0, 50);
    PopTiliPage* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        // Fractions are dropped, not rounded: 65.7 becomes 65, shown as 1:05. Seconds are padded
        // to two digits and minutes are not, so 9 reads 0:09.
        double seconds;
        const char* shown;
    } cases[] = {{65.7, "1:05"}, {600, "10:00"}, {9, "0:09"}};
    for (const auto& c : cases) {
        // One event feeds both the bar's counter and the open pop-up. std::any keeps the exact
        // type, so the seconds travel as a double here and below.
        EventDispatcher::SendEvent(UIEventKeyDef::UI_EP_ChangeTime, Options{std::any(c.seconds)});
        EXPECT_EQ(counter->time->text(), c.shown);
        EXPECT_EQ(page->TimeText->text(), c.shown);
    }
    // Once closed the pop-up hears no more.
    engine::Ref<PopTiliPage> ref = page;
    page->Close();
    // Sent before any frame runs, while the closed pop-up may still exist. If it were still
    // listening its text would turn to 0:05; it has to keep 0:09 from the last case.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_EP_ChangeTime, Options{std::any(5.0)});
    if (ref) EXPECT_EQ(ref->TimeText->text(), "0:09");
}

}  // namespace
