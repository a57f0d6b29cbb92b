// The lottery cards over the store page's sample template: the free-draw tips and countdown, the
// free single draw, ten draws that never take the free one, the buy-again event of the other card,
// the movie before the awards, and a refused or unaffordable purchase that plays nothing.
#include <gtest/gtest.h>

#include "data/DataStore.h"
#include "engine/animation/Movie.h"
#include "engine/device/DeviceClock.h"
#include "engine/ui/Button.h"
#include "progression/awards/AwardData.h"
#include "store/StoreGetAwardPopPage.h"
#include "store/page/FineWeaponCardWidget.h"
#include "store/page/StoreFineWeaponSubPage.h"
#include "store/page/StorePage.h"
#include "store/page/StorePageFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using storepagetest::StorePageTest;

constexpr double kNow_FineWeaponCardWidget = 1777636800;  // 2026-05-01 12:00 UTC

// Each test starts with the store page open on the lottery tab and both cards at hand, then drives
// a card by button, direct call or event.
class FineWeaponCardTest : public StorePageTest {
protected:
    void SetUp() override {
        StorePageTest::SetUp();
        // The clock is set before Begin and before the page opens, so the services and the cards
        // start from the same moment that TakeGoldDraws later writes as the last draw.
        engine::DeviceClock::Set(kNow_FineWeaponCardWidget);
        // Both movies last one second here, which is why the tests run 1.2 seconds to get past the
        // end of one.
        engine::Movie::Register(FineWeaponCardWidget::OneDrawMovie, 1);
        engine::Movie::Register(FineWeaponCardWidget::TenDrawMovie, 1);
        Begin();
        auto* page = dynamic_cast<StorePage*>(PageManager::Instance().PopPage("StorePage", Options{std::any(1)}));
        auto* lottery = dynamic_cast<StoreFineWeaponSubPage*>(page->subPages.at(1).get());
        gold = lottery->cardSmall.get();
        diamond = lottery->cardMiddle.get();
        engine::Engine::RunFrames(1);
    }
    // Free gold draws taken, the last one now.
    void TakeGoldDraws(int count) {
        // The update has no condition and adds no row, so the day's row must already exist. The
        // time is cast to an integer because to_string on a double would write 1777636800.000000.
        DataStoreSinge::DataStore_Instance().excuteSql(
            "update player_daily_stats set ggacha_count = " + std::to_string(count) +
            ", ggacha_time = " + std::to_string(static_cast<int64_t>(kNow_FineWeaponCardWidget)));
        // The row is changed without the card being told, so Init runs again to make it take in
        // the new count.
        gold->Init(std::nullopt);
        engine::Engine::RunFrames(1);
    }
    // Counts requests whatever their answer, so a refused purchase counts as well; tests that need
    // a success look for ec=0 in the line.
    static size_t Purchases() { return Traced("ShopPurchaseService.shopPurchase"); }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    StoreGetAwardPopPage* AwardPopUp() {
        auto* t = PageManager::Instance().popUI()->transform().Find("StoreGetAwardPopPage");
        return t ? t->gameObject()->GetComponent<StoreGetAwardPopPage>() : nullptr;
    }

    FineWeaponCardWidget* gold = nullptr;
    FineWeaponCardWidget* diamond = nullptr;
};

TEST_F(FineWeaponCardTest, TheGoldTipCountsTheFreeDrawsLeftAndTheCountdownWaitsForTheNext) {
    struct Case {
        int taken;
        const char* tip;
        bool countdown;
    };
    const Case cases[] = {{2, "Free draws: <color=white>3/5</color>", true},
                          {5, "Free draws: <color=red>0</color><color=white>/5</color>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken);
        TakeGoldDraws(c.taken);
        EXPECT_EQ(gold->tipBuyOne->Text(), c.tip);
        EXPECT_EQ(Shown(gold->timeObj), c.countdown);
        EXPECT_EQ(gold->priceBuyOne->Text(), "100");
        EXPECT_FALSE(gold->redIcon->gameObject()->activeSelf());
    }
    TakeGoldDraws(2);
    // The wait runs from the last free draw (a few frames ago).
    EXPECT_EQ(gold->timeCount->_txt->text(), "Next free draw: 00:09:59");
    // 900 for ten against 100 for one.
    EXPECT_EQ(gold->saleLabel->Text(), "10% off");
    EXPECT_EQ(diamond->tipBuyOne->Text(), "Sure rare weapon in 10 draws");

    // When the wait is over the single draw is free again.
    engine::Engine::RunSeconds(620);
    // 620 seconds outlast the ten-minute wait, and the card turns free in those frames without
    // another Init.
    EXPECT_TRUE(gold->_freeBuyData.isFree);
    EXPECT_EQ(gold->priceBuyOne->Text(), "Get");
    EXPECT_FALSE(Shown(gold->timeObj));
}

TEST_F(FineWeaponCardTest, AFreeDrawBuysWithoutAMoneyCheckThenPlaysTheMovieBeforeTheAwards) {
    // With no gold the 100 for a single draw could not be paid, so a purchase that goes through
    // shows that the money check was passed over.
    UserRoleManager::Instance().userRoleInfo->srvData.gold = 0;
    EXPECT_TRUE(gold->IsFreeBuy(BuyType::One));
    EXPECT_TRUE(gold->redIcon->gameObject()->activeSelf());
    EXPECT_EQ(gold->priceBuyOne->Text(), "Get");

    std::vector<Options> succ = storetest::Sent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen_Succ, [&] {
        auto* buyOne = gold->transform().Find("BuyOneBtn")->gameObject()->GetComponent<engine::Button>();
        // The purchase is answered and the movie started inside Press itself: the checks below run
        // before another frame does. A failed ASSERT here leaves only the lambda, not the test.
        ASSERT_TRUE(buyOne->Press());
        EXPECT_EQ(Traced("ShopPurchaseService.shopPurchase {Type=1, discount=0, free=1, id=10001=1, pid=39} -> ec=0"), 1u);
        EXPECT_TRUE(engine::Movie::IsPlaying());
        EXPECT_EQ(engine::Movie::Current()->file(), "oneGot.mp4");
        EXPECT_TRUE(Shown(gold->blackMask));
        EXPECT_EQ(AwardPopUp(), nullptr);
        engine::Engine::RunSeconds(1.2);
    });
    ASSERT_EQ(succ.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(succ[0].at(0)), 10001);
    EXPECT_FALSE(Shown(gold->blackMask));
    StoreGetAwardPopPage* pop = AwardPopUp();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->_cardType, CardType::Small);
    EXPECT_EQ(pop->_buyType, BuyType::One);
    ASSERT_EQ(pop->_awardList.size(), 1u);
    EXPECT_EQ(pop->_awardList[0].id, 200001);
    // The draw taken counts: the next one waits.
    EXPECT_FALSE(gold->_freeBuyData.isFree);
    EXPECT_EQ(gold->priceBuyOne->Text(), "100");
    EXPECT_TRUE(Shown(gold->timeObj));
}

TEST_F(FineWeaponCardTest, TenDrawsNeverTakeTheFreeDrawAndTheOtherCardsBuyAgainIsIgnored) {
    ASSERT_TRUE(gold->IsFreeBuy(BuyType::One));
    EXPECT_FALSE(gold->IsFreeBuy(BuyType::Ten));
    // The event names the small card, which is the gold one. A single purchase in all shows that
    // the diamond card let it pass.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen,
                               Options{std::any(CardType::Small), std::any(BuyType::Ten)});
    EXPECT_EQ(Purchases(), 1u);
    // The line has no free=1: the ten draws cost 900 of the 1000 gold that Begin gave, though a
    // free single draw was open.
    EXPECT_EQ(Traced("ShopPurchaseService.shopPurchase {Type=1, id=10002=1, pid=39} -> ec=0"), 1u);
    EXPECT_EQ(engine::Movie::Current()->file(), "tenGot.mp4");
    // The pending choice is already cleared while the movie plays; the pop-up still gets Ten, as
    // checked after the movie.
    EXPECT_EQ(gold->_buyType, BuyType::None);
    EXPECT_EQ(diamond->_buyType, BuyType::None);
    engine::Engine::RunSeconds(1.2);
    ASSERT_NE(AwardPopUp(), nullptr);
    EXPECT_EQ(AwardPopUp()->_buyType, BuyType::Ten);
    EXPECT_TRUE(gold->IsFreeBuy(BuyType::One));
}

TEST_F(FineWeaponCardTest, ARefusedPurchasePlaysNoMovieAndLeavesTheCardAsItWas) {
    // The ten diamond draws are bought up; the service refuses them.
    const auto succ = storetest::Sent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen_Succ, [&] {
        diamond->BuyTenBtnClicked();
        engine::Engine::RunSeconds(1.2);
    });
    EXPECT_EQ(Purchases(), 1u);
    // Begin gives 50 diamonds against a price of 27, so the money is there and the request goes
    // out; the refusal comes from the limit of 1, already used.
    EXPECT_EQ(Traced("ShopPurchaseService.shopPurchase {Type=2, id=10004=1, pid=39} -> ec=0"), 0u);
    EXPECT_FALSE(engine::Movie::IsPlaying());
    EXPECT_TRUE(succ.empty());
    EXPECT_EQ(AwardPopUp(), nullptr);
    EXPECT_FALSE(Shown(diamond->blackMask));
    EXPECT_TRUE(diamond->IsFreeBuy(BuyType::One));

    // Without the money nothing is asked of the shop.
    UserRoleManager::Instance().userRoleInfo->srvData.gold = 0;
    gold->BuyTenBtnClicked();
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_FALSE(engine::Movie::IsPlaying());
}

TEST_F(FineWeaponCardTest, TheSavingRoundsTheTenDrawFactorUp) {
    // The factor is the price of ten over ten times the price of one: 900 / 1000 = 0.9 gives 10%.
    // 0.905 goes up to 0.91 and so to 9%. The float 0.91f lies slightly above 0.91, so a ceiling
    // of its exact hundredfold would be 92 and give 8%.
    const std::pair<float, const char*> cases[] = {{0.9f, "10%"}, {0.91f, "9%"}, {0.905f, "9%"}, {1.0f, "0%"}};
    for (const auto& [times, text] : cases) EXPECT_EQ(FineWeaponCardWidget::GetSaleDesc(times), text) << times;
}

}  // namespace
